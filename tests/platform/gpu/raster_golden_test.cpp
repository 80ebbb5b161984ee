// A small frame drawn the way the game draws (filtered and point-sampled sprites, turned and tinted
// ones, the blend presets, alpha test and depth) compared with the stored picture, on both paths.
// RASTER_UPDATE_GOLDEN=1 writes the picture anew after a deliberate change of the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/gpu/PngIO.h"
#include "tests/platform/gpu/RasterGoldenFrame.h"

namespace rastertest {
namespace {

TEST(RasterGolden, GameLikeFrameMatchesTheStoredPicture) {
    const Image sheet = SpriteSheet();
    const std::string golden = std::string(NURIHA_SOURCE_DIR) + "/tests/platform/gpu/golden/raster_frame.png";
    for (Rasterizer::Path path : {Rasterizer::Path::kReference, Rasterizer::Path::kFast}) {
        Rasterizer rz;
        rz.SetPath(path);
        Image target = Image::Argb(kGoldenW, kGoldenH, kFmtX8R8G8B8);
        Image depth = Image::Depth(kGoldenW, kGoldenH);
        DrawFrame(rz, target, depth, sheet);
        if (path == Rasterizer::Path::kReference && std::getenv("RASTER_UPDATE_GOLDEN")) {
            ASSERT_TRUE(PngIO::Write(golden.c_str(), target.img));
        }
        std::vector<uint8_t> pixels;
        RasterImage stored;
        ASSERT_TRUE(PngIO::Read(golden.c_str(), &pixels, &stored)) << golden;
        ASSERT_EQ(stored.width, kGoldenW);
        ASSERT_EQ(stored.height, kGoldenH);
        int differing = 0;
        for (int y = 0; y < kGoldenH; ++y)
            for (int x = 0; x < kGoldenW; ++x) {
                uint32_t want;
                std::memcpy(&want, stored.bits + y * stored.pitch + x * 4, 4);
                differing += target.Pixel(x, y) != want;
            }
        EXPECT_EQ(differing, 0) << (path == Rasterizer::Path::kFast ? "fast" : "reference") << " path";
    }
}

}  // namespace
}  // namespace rastertest
