// The image stand-in's readers: every PNG colour type and depth, the TGA variants of the font sheets,
// the engine's in-memory DDS layout, damaged files, and the resampling filters with the colour key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/d3dx/ImageFile.h"
#include "platform/d3dx/ImageResample.h"
#include "platform/zlib/Crc32.h"
#include "tests/support/ImageBuilder.h"

namespace {

using plat::d3dx::ArgbImage;
using plat::d3dx::ImageInfo;
using testsupport::PngSpec;

// A failed decode is recorded as a test failure, but the image is still returned so the caller's
// size and pixel checks also report.
ArgbImage Decode(const std::vector<uint8_t>& file, ImageInfo* info = nullptr) {
    ArgbImage image;
    EXPECT_TRUE(plat::d3dx::DecodeImage(file.data(), static_cast<uint32_t>(file.size()), &image, info));
    return image;
}

struct PngCase {
    const char* what;
    PngSpec spec;
    std::vector<uint32_t> expected;  // 0xAARRGGBB, rows top to bottom
};

// Colour types follow PNG: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGBA; rows holds the
// packed samples, most significant bits first for depths below 8.
PngSpec Spec(uint32_t w, uint32_t h, int type, int depth, std::vector<uint8_t> rows) {
    PngSpec s;
    s.width = w;
    s.height = h;
    s.colorType = type;
    s.bitDepth = depth;
    s.rows = std::move(rows);
    return s;
}

TEST(PngReader, EveryColourTypeAndDepthExpandsToArgb) {
    // Sub-byte greys scale to 8 bits by 255 / (2^depth - 1): for depth 2, 0b00011011 gives 0,1,2,3
    // times 85 = 00,55,AA,FF; for depth 4, 0x3C gives 3 and 12 times 17 = 33 and CC.
    std::vector<PngCase> cases = {
        {"RGBA 8",
         Spec(2, 1, 6, 8, {0x10, 0x20, 0x30, 0x40, 0xFF, 0x00, 0x80, 0xFF}),
         {0x40102030, 0xFFFF0080}},
        {"RGB 8", Spec(2, 1, 2, 8, {0x10, 0x20, 0x30, 0xA0, 0xB0, 0xC0}), {0xFF102030, 0xFFA0B0C0}},
        {"grey 1", Spec(3, 1, 0, 1, {0b10100000}), {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
        {"grey 2", Spec(4, 1, 0, 2, {0b00011011}), {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
        {"grey 4", Spec(2, 1, 0, 4, {0x3C}), {0xFF333333, 0xFFCCCCCC}},
        {"grey 8", Spec(2, 1, 0, 8, {0x00, 0x7F}), {0xFF000000, 0xFF7F7F7F}},
        // 16-bit samples of the form v * 257 scale to exactly v.
        {"grey 16", Spec(2, 1, 0, 16, {0x80, 0x80, 0xFF, 0xFF}), {0xFF808080, 0xFFFFFFFF}},
        {"grey+alpha 8", Spec(1, 1, 4, 8, {0x40, 0x90}), {0x90404040}},
        {"grey+alpha 16", Spec(1, 1, 4, 16, {0x40, 0x40, 0x90, 0x90}), {0x90404040}},
        {"RGB 16", Spec(1, 1, 2, 16, {0x12, 0x12, 0x34, 0x34, 0x56, 0x56}), {0xFF123456}},
        {"RGBA 16", Spec(1, 1, 6, 16, {0x12, 0x12, 0x34, 0x34, 0x56, 0x56, 0x78, 0x78}), {0x78123456}},
        {"two rows", Spec(1, 2, 2, 8, {1, 2, 3, 4, 5, 6}), {0xFF010203, 0xFF040506}},
    };
    {
        // 0b00011000 holds the 2-bit indices 0, 1 and 2 (the last pair is padding); entry 0 takes
        // alpha 00, entry 1 alpha 80, entry 2 is beyond tRNS.
        PngCase c{
            "palette 2 with tRNS", Spec(3, 1, 3, 2, {0b00011000}), {0x00102030, 0x80405060, 0xFF708090}};
        c.spec.palette = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90};
        c.spec.trns = {0x00, 0x80};  // the third entry has no alpha: opaque
        cases.push_back(c);
    }
    {
        // Indices 1 then 0 pick the second palette entry (AA,BB,CC) and then the first.
        PngCase c{"palette 8", Spec(2, 1, 3, 8, {1, 0}), {0xFFAABBCC, 0xFF010203}};
        c.spec.palette = {0x01, 0x02, 0x03, 0xAA, 0xBB, 0xCC};
        cases.push_back(c);
    }
    {
        PngCase c{
            "grey 8 with a transparent value", Spec(2, 1, 0, 8, {0x11, 0x22}), {0x00111111, 0xFF222222}};
        // For grey the tRNS value is one big-endian 16-bit sample, 0x0011, so only the pixel 0x11
        // becomes transparent.
        c.spec.trns = {0x00, 0x11};
        cases.push_back(c);
    }
    {
        PngCase c{"RGB 8 with a transparent colour",
                  Spec(2, 1, 2, 8, {1, 2, 3, 4, 5, 6}),
                  {0xFF010203, 0x00040506}};
        // For RGB the tRNS colour is three big-endian 16-bit samples, 4,5,6, matching only the
        // second pixel.
        c.spec.trns = {0x00, 0x04, 0x00, 0x05, 0x00, 0x06};
        cases.push_back(c);
    }
    {
        std::vector<uint8_t> rows;
        std::vector<uint32_t> expected;
        // A 9 x 9 image puts pixels in all seven Adam7 passes, and alpha = i makes each of the 81
        // pixels distinct, so one misplaced by the de-interlacing shows.
        for (uint32_t i = 0; i < 9 * 9; ++i) {
            const auto v = static_cast<uint8_t>(i * 3);
            rows.insert(rows.end(), {v, static_cast<uint8_t>(255 - v), 7, static_cast<uint8_t>(i)});
            // The RGBA bytes v, 255 - v, 7, i come back as ARGB i, v, 255 - v, 7; v = i*3 stays
            // within 240.
            expected.push_back(i << 24 | uint32_t{v} << 16 | uint32_t(255 - v) << 8 | 7);
        }
        PngCase c{"interlaced RGBA", Spec(9, 9, 6, 8, rows), expected};
        c.spec.interlaced = true;
        cases.push_back(c);
    }
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> file = testsupport::BuildPng(c.spec);
        ASSERT_FALSE(file.empty());
        ImageInfo info;
        const ArgbImage image = Decode(file, &info);
        EXPECT_EQ(image.width, c.spec.width);
        EXPECT_EQ(image.height, c.spec.height);
        EXPECT_EQ(image.pixels, c.expected);
        EXPECT_EQ(info.imageFileFormat, plat::d3dx::kIffPng);
        // Colour types 4 and 6 have the alpha bit (4) set; any other type gains alpha only through
        // a tRNS chunk.
        const bool alpha = (c.spec.colorType & 4) || !c.spec.trns.empty();
        EXPECT_EQ(info.format, alpha ? plat::gpu::kFmtA8R8G8B8 : plat::gpu::kFmtX8R8G8B8);
    }
}

const std::vector<uint32_t> kTgaPixels = {
    // 5 x 3: runs and singles in every row, so both packet kinds appear and cross row ends.
    0x80FF0000, 0x80FF0000, 0x80FF0000, 0xFF00FF00, 0xFF0000FF,  //
    0xFF0000FF, 0x00123456, 0x00123456, 0x7F654321, 0x7F654321,  //
    0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000000,
};

// Sixteen files: each depth, with or without run-length packets, either vertical origin and either
// horizontal direction, all expected to decode to the same top-left, left-to-right pixels.
TEST(TgaReader, PlainAndRunLengthOfBothDepthsAndOrigins) {
    for (bool alpha : {true, false}) {
        for (bool rle : {false, true}) {
            for (bool top : {false, true}) {
                for (bool rtl : {false, true}) {
                    SCOPED_TRACE(std::string(alpha ? "32" : "24") + (rle ? " rle" : " plain") +
                                 (top ? " top" : " bottom") + (rtl ? " right-to-left" : ""));
                    const auto file = testsupport::BuildTga(5, 3, kTgaPixels, {alpha, rle, top, rtl});
                    ImageInfo info;
                    const ArgbImage image = Decode(file, &info);
                    std::vector<uint32_t> expected = kTgaPixels;
                    if (!alpha) {
                        for (uint32_t& p : expected) p |= 0xFF000000;
                    }
                    EXPECT_EQ(image.pixels, expected);
                    EXPECT_EQ(info.imageFileFormat, plat::d3dx::kIffTga);
                    EXPECT_EQ(info.format, alpha ? plat::gpu::kFmtA8R8G8B8 : plat::gpu::kFmtX8R8G8B8);
                }
            }
        }
    }
}

TEST(DdsReader, TheEngineArchiveLayoutAndItsMaskedVariants) {
    const std::vector<uint32_t> pixels = {0x00112233, 0xFF445566, 0x80778899, 0x01AABBCC};
    auto file = testsupport::BuildDds(2, 2, pixels);
    ImageInfo info;
    EXPECT_EQ(Decode(file, &info).pixels, pixels);
    EXPECT_EQ(info.width, 2u);
    EXPECT_EQ(info.format, plat::gpu::kFmtA8R8G8B8);
    EXPECT_EQ(info.imageFileFormat, plat::d3dx::kIffDds);

    // Without the alpha flag the alpha mask is not read.
    file[80] = 0x40;
    EXPECT_EQ(Decode(file, &info).pixels,
              (std::vector<uint32_t>{0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC}));
    EXPECT_EQ(info.format, plat::gpu::kFmtX8R8G8B8);

    // A 16-bit 5:6:5 layout: masks decide where the channels are.
    std::vector<uint8_t> f565 = testsupport::BuildDds(2, 1, {});
    const uint32_t masks[] = {0xF800, 0x07E0, 0x001F, 0};
    f565[80] = 0x40;
    // Byte 88 is the bit count; the four masks at 92 to 107 (red, green, blue, alpha) are stored
    // little-endian.
    f565[88] = 16;
    for (int i = 0; i < 4; ++i) {
        for (int b = 0; b < 4; ++b) f565[92 + 4 * i + b] = static_cast<uint8_t>(masks[i] >> (8 * b));
    }
    // Little-endian 0xF800 and 0x001F; the full 5-bit value 31 widens to 255, giving FF0000 and
    // 0000FF.
    f565.insert(f565.end(), {0x00, 0xF8, 0x1F, 0x00});  // pure red, pure blue
    EXPECT_EQ(Decode(f565, &info).pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF0000FF}));
    EXPECT_EQ(info.format, plat::gpu::kFmtR5G6B5);
}

// Damaged, truncated, oversized and foreign files: a clear failure, never a crash or a half image.
TEST(ImageReaders, BadFilesFailCleanly) {
    const std::vector<uint32_t> px(16 * 16, 0xFF336699);
    const auto png = testsupport::BuildPngArgb(16, 16, px);
    const auto tga = testsupport::BuildTga(16, 16, px, {true, false, false, false});
    const auto rle = testsupport::BuildTga(16, 16, px, {true, true, false, false});
    const auto dds = testsupport::BuildDds(16, 16, px);
    // Drops the last n bytes of a copy.
    auto cut = [](std::vector<uint8_t> v, size_t n) {
        v.resize(v.size() - n);
        return v;
    };
    auto patch = [](std::vector<uint8_t> v, size_t at, std::vector<uint8_t> bytes) {
        for (size_t i = 0; i < bytes.size(); ++i) v[at + i] = bytes[i];
        return v;
    };
    // A PNG whose header says width x height, with a valid header checksum.
    auto pngSized = [&](uint32_t w, uint32_t h) {
        // The IHDR width and height are big-endian at 16 and 20; the checksum covers the chunk
        // type and its 13 data bytes (from 12, 17 bytes) and is stored at 29.
        std::vector<uint8_t> v = patch(png, 16,
                                       {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                                        uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)});
        const uint32_t crc = plat::zlib::Crc32(v.data() + 12, 17);
        return patch(v, 29, {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        bool infoReadable;  // the header alone may still be sound
    };
    // infoReadable is true only when the header survives: cuts behind the header and over-long
    // runs still describe a valid image, while damaged or unsupported headers do not.
    const Case cases[] = {
        {"empty", {}, false},
        {"garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, false},
        {"PNG signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8), false},
        {"PNG cut inside its image data", cut(png, 12 + 4 + 3), true},
        {"PNG with a damaged header checksum", patch(png, 29, {0xDE, 0xAD}), false},
        // Beyond the limits, or more pixels than the data could hold: refused before anything is reserved.
        {"PNG of 100000 x 100000", pngSized(100000, 100000), false},
        {"PNG of 16384 x 16384 from a few bytes", pngSized(16384, 16384), false},
        {"PNG cut inside a larger image", cut(pngSized(64, 64), 12), true},
        {"TGA cut short", cut(tga, 1), true},
        {"TGA run-length cut short", cut(rle, 1), true},
        {"TGA colour-mapped", patch(tga, 1, {1, 1, 0, 0, 2, 0, 24}), false},
        {"TGA of 16 bits", patch(tga, 16, {16}), false},
        {"TGA of zero width", patch(tga, 12, {0, 0}), false},
        {"TGA run packet past the last pixel",
         [] {
             // Keeps only the 18-byte header, then adds a run packet: 0x85 has the run bit and a
             // count of (0x85 & 0x7F) + 1 = 6, followed by one 4-byte pixel.
             auto v = testsupport::BuildTga(2, 1, {1, 2}, {true, true, false, false});
             v.resize(18);
             v.insert(v.end(), {0x85, 1, 2, 3, 4});  // six pixels for an image of two
             return v;
         }(),
         true},
        {"DDS cut short", cut(dds, 1), true},
        {"DDS block-compressed", patch(dds, 80, {0x04, 0, 0, 0, 'D', 'X', 'T', '1'}), false},
        {"DDS with a wrong header size", patch(dds, 4, {100}), false},
    };
    // Every case must fail to decode and leave the pixel vector empty, whatever its header check
    // says.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageInfo info;
        const plat::gpu::Result r = plat::d3dx::GetImageInfoFromFileInMemory(
            c.file.data(), static_cast<uint32_t>(c.file.size()), &info);
        EXPECT_EQ(plat::gpu::Succeeded(r), c.infoReadable);
        ArgbImage image;
        EXPECT_FALSE(plat::d3dx::DecodeImage(c.file.data(), static_cast<uint32_t>(c.file.size()), &image));
        EXPECT_TRUE(image.pixels.empty());
    }
}

// ---- Resampling ----

ArgbImage Image(uint32_t w, uint32_t h, std::vector<uint32_t> px) { return ArgbImage{w, h, std::move(px)}; }

TEST(ImageResample, FiltersBetweenSizes) {
    using namespace plat::d3dx;
    // The third pixel has alpha 0 but red set, so the filters are seen to average colour without
    // weighting it by alpha.
    const ArgbImage src = Image(2, 2, {0xFF000000, 0xFFFFFFFF, 0x00FF0000, 0xFF0000FF});
    const plat::gpu::Rect all{0, 0, 2, 2};
    ArgbImage out;

    // Doubling: each source pixel covers a 2 x 2 block exactly, with the area filter and the point filter.
    for (uint32_t f : {kFilterTriangle, kFilterBox, kFilterPoint}) {
        // Each of these filters must give the same nearest-pixel result when the scale is exactly
        // 2.
        ASSERT_TRUE(Resample(src, all, 4, 4, f, &out));
        for (uint32_t y = 0; y < 4; ++y) {
            for (uint32_t x = 0; x < 4; ++x)
                EXPECT_EQ(out.At(x, y), src.At(x / 2, y / 2)) << f << " " << x << y;
        }
    }
    // Halving with the area filter: the mean of all four, channel by channel, rounded.
    ASSERT_TRUE(Resample(src, all, 1, 1, kFilterTriangle, &out));
    // Alpha (FF+FF+0+FF)/4 = 191.25 gives BF; red 510/4 = 127.5 rounds to 80; green 255/4 = 63.75
    // to 40; blue 127.5 to 80.
    EXPECT_EQ(out.At(0, 0), 0xBF804080u);
    // Three to two: the middle source column is shared half and half.
    const ArgbImage row = Image(3, 1, {0xFF000000, 0xFF6060C0, 0xFFFFFFFF});
    ASSERT_TRUE(Resample(row, {0, 0, 3, 1}, 2, 1, kFilterTriangle, &out));
    // Each output covers 1.5 source columns: red (0 + 0.5*60h) / 1.5 = 20h and blue (0.5*C0h) /
    // 1.5 = 40h; the right pixel is (0.5*60h + FFh) / 1.5 = CAh and (0.5*C0h + FFh) / 1.5 = EAh.
    EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0xFF202040, 0xFFCACAEA}));
    // Linear across a doubled row: centres at 1/4 and 3/4 between neighbours.
    const ArgbImage ramp = Image(2, 1, {0xFF000000, 0xFF808080});
    ASSERT_TRUE(Resample(ramp, {0, 0, 2, 1}, 4, 1, kFilterLinear, &out));
    // Output centres fall at -0.25, 0.25, 0.75 and 1.25 source pixels; the ends clamp to the edge
    // pixels, and the middle ones take 1/4 and 3/4 of 80h, giving 20h and 60h.
    EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0xFF000000, 0xFF202020, 0xFF606060, 0xFF808080}));
    // No filter: copied as is, what lies beyond the source is transparent black.
    ASSERT_TRUE(Resample(src, {1, 0, 2, 2}, 2, 3, kFilterNone, &out));
    // The rectangle is left, top, right, bottom, so {1,0,2,2} is the right column alone, copied
    // into the top-left corner of the 2 x 3 output.
    EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0xFFFFFFFF, 0, 0xFF0000FF, 0, 0, 0}));
    // A source rectangle outside the image is refused.
    EXPECT_FALSE(Resample(src, {1, 1, 3, 2}, 2, 2, kFilterTriangle, &out));
    // A right edge past the width and an empty width both fail.
    EXPECT_FALSE(Resample(src, {1, 1, 1, 2}, 2, 2, kFilterTriangle, &out));
}

TEST(ImageResample, ColourKeyMatchesAlphaToo) {
    ArgbImage img = Image(3, 1, {0xFFFF00FF, 0x00FF00FF, 0xFF00FF00});
    // The match is on all 32 bits, so the pixel with the same colour but alpha 00 is left as it
    // is.
    plat::d3dx::ApplyColorKey(&img, 0xFFFF00FF);
    EXPECT_EQ(img.pixels, (std::vector<uint32_t>{0, 0x00FF00FF, 0xFF00FF00}));
    plat::d3dx::ApplyColorKey(&img, 0);  // no key
    EXPECT_EQ(img.pixels, (std::vector<uint32_t>{0, 0x00FF00FF, 0xFF00FF00}));
}

}  // namespace
