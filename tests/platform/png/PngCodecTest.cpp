// The PNG module's writers against its reader: RGBA and indexed pictures read back as the pixels they
// were made from, the indexed form keeps its palette small and its alpha, and a picture of too many
// colours has no indexed form.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/png/PngCodec.h"
#include "platform/png/PngWriter.h"
#include "tests/support/TempDir.h"

namespace plat::png {
namespace {

std::vector<uint32_t> Checker(uint32_t w, uint32_t h, std::vector<uint32_t> colours) {
    std::vector<uint32_t> px(size_t{w} * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) px[size_t{y} * w + x] = colours[((x / 4) + (y / 3)) % colours.size()];
    return px;
}

TEST(PngCodec, WrittenPicturesReadBackAsTheirPixels) {
    const std::vector<uint32_t> few = Checker(37, 11, {0xFF102030u, 0x80FFFFFFu, 0x00000000u, 0xFFFF0000u});
    std::vector<uint32_t> many(40 * 10);
    for (size_t i = 0; i < many.size(); ++i) many[i] = 0xFF000000u | static_cast<uint32_t>(i * 97);

    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const std::vector<uint32_t>* pixels;
        uint32_t w, h;
        bool alpha;
    } const cases[] = {
        {"RGBA", EncodeRgbaPng(37, 11, few), &few, 37, 11, true},
        {"indexed with alpha", EncodeIndexedPng(37, 11, few), &few, 37, 11, true},
        {"RGBA of many colours", EncodeRgbaPng(40, 10, many), &many, 40, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(IsPngFile(c.file.data(), c.file.size()));
        PngHeader header;
        ASSERT_TRUE(ReadPngHeader(c.file.data(), c.file.size(), &header));
        EXPECT_EQ(header.width, c.w);
        EXPECT_EQ(header.height, c.h);
        EXPECT_EQ(header.alpha, c.alpha);
        ArgbImage image;
        ASSERT_TRUE(DecodePng(c.file.data(), c.file.size(), &image));
        EXPECT_EQ(image.pixels, *c.pixels);
    }
    // The indexed form is a palette PNG: colour type 3 in the header.
    const std::vector<uint8_t> indexed = EncodeIndexedPng(37, 11, few);
    ASSERT_GT(indexed.size(), 25u);
    EXPECT_EQ(indexed[25], 3);
    // 400 colours have no palette form; 256 have.
    EXPECT_TRUE(EncodeIndexedPng(40, 10, many).empty());
    const std::vector<uint32_t> exactly256(many.begin(), many.begin() + 256);
    EXPECT_FALSE(EncodeIndexedPng(256, 1, exactly256).empty());
}

TEST(PngCodec, FilesOfTheScreenAndDamagedInput) {
    const testsupport::TempDir dir;
    const std::vector<uint32_t> px = Checker(9, 5, {0x12345678u, 0xFFABCDEFu});
    for (const bool alpha : {false, true}) {
        const std::string path = dir / (alpha ? "rgba.png" : "rgb.png");
        ASSERT_TRUE(WritePngFile(path.c_str(), 9, 5, px, alpha));
        ArgbImage image;
        ASSERT_TRUE(ReadPngFile(path.c_str(), &image));
        for (size_t i = 0; i < px.size(); ++i)
            ASSERT_EQ(image.pixels[i], alpha ? px[i] : (px[i] | 0xFF000000u)) << i;
    }
    EXPECT_FALSE(WritePngFile((dir / "none/x.png").c_str(), 9, 5, px, false));
    ArgbImage image;
    EXPECT_FALSE(ReadPngFile((dir / "missing.png").c_str(), &image));
    std::vector<uint8_t> cut = EncodeRgbaPng(9, 5, px);
    cut.resize(cut.size() / 2);
    EXPECT_FALSE(DecodePng(cut.data(), cut.size(), &image));
    EXPECT_TRUE(image.pixels.empty());
    // Rows shorter than the layout asks for make no file.
    PngLayout layout;
    layout.width = 4;
    layout.height = 2;
    EXPECT_TRUE(EncodePng(layout, std::vector<uint8_t>(4 * 4 * 2 - 1)).empty());
}

}  // namespace
}  // namespace plat::png
