// A small frame drawn the way the game draws (filtered and point-sampled sprites, turned and tinted
// ones, the blend presets, alpha test and depth) compared with the stored picture, on both paths.
// NURIHA_UPDATE_GOLDEN=1 writes the picture anew from the reference path after a deliberate change of
// the rules.
#include <gtest/gtest.h>

#include "tests/platform/gpu/RasterGoldenFrame.h"
#include "tests/support/GoldenImage.h"

namespace rastertest {
namespace {

TEST(RasterGolden, GameLikeFrameMatchesTheStoredPicture) {
    const Image sheet = SpriteSheet();
    const testsupport::GoldenImage golden("tests/platform/gpu/golden/raster_frame.png");
    for (Rasterizer::Path path : {Rasterizer::Path::kReference, Rasterizer::Path::kFast}) {
        Rasterizer rz;
        rz.SetPath(path);
        Image target = Image::Argb(kGoldenW, kGoldenH, kFmtX8R8G8B8);
        Image depth = Image::Depth(kGoldenW, kGoldenH);
        DrawFrame(rz, target, depth, sheet);
        plat::png::ArgbImage frame{kGoldenW, kGoldenH, {}};
        for (int y = 0; y < kGoldenH; ++y)
            for (int x = 0; x < kGoldenW; ++x) frame.pixels.push_back(target.Pixel(x, y));
        EXPECT_TRUE(golden.Matches(frame, path == Rasterizer::Path::kReference))
            << (path == Rasterizer::Path::kFast ? "fast" : "reference") << " path";
    }
}

}  // namespace
}  // namespace rastertest
