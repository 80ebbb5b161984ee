// PNG files of raster images: what is written reads back as the same pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/gpu/PngIO.h"
#include "tests/platform/gpu/RasterTestKit.h"
#include "tests/support/TempDir.h"

namespace rastertest {
namespace {

TEST(PngIO, ImagesReadBackAsWritten) {
    Image argb = Image::Argb(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            argb.SetPixel(x, y,
                          uint32_t(x * 50) << 24 | uint32_t(y * 80) << 16 | 0x00AB00u | uint32_t(x + y));
    Image x8 = argb;
    // Repoints bits at the copy's own store and relabels it X8R8G8B8, so the same bytes are
    // written without alpha.
    x8.img.bits = x8.store.data();
    x8.img.format = kFmtX8R8G8B8;
    Image rgb565(kFmtR5G6B5, 2, 1, 2);
    const uint16_t px565[2] = {0xF800, 0x07FF};
    // One red and one cyan 565 pixel, expected back as 0xFFFF0000 and 0xFF00FFFF.
    std::memcpy(rgb565.store.data(), px565, 4);

    struct Case {
        const char* name;
        const Image* image;
        uint32_t expected[2];  // pixels (0, 0) and (1, 0) as read back
    } cases[] = {{"argb", &argb, {argb.Pixel(0, 0), argb.Pixel(1, 0)}},
                 {"x8", &x8, {argb.Pixel(0, 0) | 0xFF000000u, argb.Pixel(1, 0) | 0xFF000000u}},
                 {"rgb565", &rgb565, {0xFFFF0000u, 0xFF00FFFFu}}};
    const testsupport::TempDir dir;
    for (const Case& c : cases) {
        // Each case writes and rereads its own file in the temporary directory, and the file is
        // removed after reading.
        const std::string path = dir / (std::string(c.name) + ".png");
        ASSERT_TRUE(PngIO::Write(path.c_str(), c.image->img)) << c.name;
        std::vector<uint8_t> pixels;
        RasterImage back;
        ASSERT_TRUE(PngIO::Read(path.c_str(), &pixels, &back)) << c.name;
        std::remove(path.c_str());
        // Every case reads back as A8R8G8B8 at the source's size. Sources without alpha come back
        // with alpha 0xFF.
        EXPECT_EQ(back.format, kFmtA8R8G8B8);
        EXPECT_EQ(back.width, c.image->img.width);
        EXPECT_EQ(back.height, c.image->img.height);
        uint32_t p0, p1;
        std::memcpy(&p0, back.bits, 4);
        std::memcpy(&p1, back.bits + 4, 4);
        EXPECT_EQ(p0, c.expected[0]) << c.name;
        EXPECT_EQ(p1, c.expected[1]) << c.name;
        if (c.image == &argb) {
            // For the ARGB image, the 5 pixels (20 bytes) of every row must match. The comparison
            // goes row by row because each side uses its own pitch.
            for (int y = 0; y < 3; ++y)
                EXPECT_EQ(
                    0, std::memcmp(back.bits + y * back.pitch, argb.store.data() + y * argb.img.pitch, 20));
        }
    }
}

TEST(PngIO, BadInputFailsCleanly) {
    std::vector<uint8_t> pixels;
    RasterImage img;
    // A missing file fails to read, and so does a file holding a PNG signature followed only by
    // text.
    EXPECT_FALSE(PngIO::Read("/nonexistent/none.png", &pixels, &img));
    const testsupport::TempDir dir;
    const std::string path = dir / "garbage.png";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("\x89PNG\r\n\x1a\nnot really", f);
    std::fclose(f);
    EXPECT_FALSE(PngIO::Read(path.c_str(), &pixels, &img));
    std::remove(path.c_str());
    Image depth = Image::Depth(2, 2);
    // Write refuses a depth image.
    EXPECT_FALSE(PngIO::Write(path.c_str(), depth.img));
}

}  // namespace
}  // namespace rastertest
