// LAG image archives: lookup, unpacking, pixel conversion, the in-memory DDS image, the dithered copy
// into 16- and 32-bit surfaces, refused damage, and textures and font-sprite sheets made from entries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/graphics/CLagFile.h"
#include "engine/graphics/CTextureManager.h"
#include "platform/gpu/GpuTypes.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tools/mkdata/LagWriter.h"

namespace graphicstest {
namespace {

using mkdata::LagWriter;
using namespace plat::gpu;

// Packs each value as two bytes, low byte first, the order the archive's 16-bit pixels are read
// in; bits above 16 are dropped. For example, 0xF00F becomes {0x0F, 0xF0}.
std::vector<uint8_t> U16s(std::initializer_list<uint32_t> values) {
    std::vector<uint8_t> out;
    for (uint32_t v : values) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    }
    return out;
}

// The decoded image's pixel at (x, y) as 0xAARRGGBB.
uint32_t PixelAt(const CLagFile& lag, uint32_t x, uint32_t y) {
    // Only meaningful after a successful Load: it reads the size of the image held by the file to
    // find the row length.
    uint32_t w = 0, h = 0;
    lag.GetSize(&w, &h);
    // Four bytes per pixel in row-major order. The bytes are stored blue, green, red, alpha, so
    // {1, 2, 3, 4} reads back as 0x04030201.
    const uint8_t* p = lag.Pixels() + (size_t{y} * w + x) * 4;
    return static_cast<uint32_t>(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
}

// SetUp does not start the device. Tests that make textures call Start themselves; the plain
// archive tests never touch the device.
class LagFileTest : public GraphicsFixture {
  protected:
    // Writes the archive into the private data folder under `name`.
    void WriteLag(const std::string& name, const LagWriter& lag) { WriteFile(name, lag.Bytes()); }
    // Out-parameter for the writer's message, shared by every Add in a test.
    std::string error;
};

TEST_F(LagFileTest, EntriesAreFoundWithoutRegardToCaseAndAnyLagHead) {
    LagWriter lag;
    ASSERT_TRUE(lag.Add("Title", 1, 1, 1, {1, 2, 3, 4}, &error));
    ASSERT_TRUE(lag.Add("exactlysixteen!", 1, 1, 1, {5, 6, 7, 8}, &error));
    WriteLag("a.lag", lag);
    std::vector<uint8_t> lower = lag.Bytes();
    std::memcpy(lower.data(), "lag", 3);
    WriteFile("lower.lag", lower);
    std::vector<uint8_t> foreign = lag.Bytes();
    std::memcpy(foreign.data(), "LAX", 3);
    WriteFile("foreign.lag", foreign);

    CLagFile file;
    // Starts at 9 so the test sees FindEntry overwrite it with the stored format.
    uint32_t w = 0, h = 0, f = 9;
    // FindEntry returns the entry's pixel byte count, which is 4 for a 1x1 image in format 1, and
    // 0 when nothing matches.
    EXPECT_EQ(file.FindEntry("a.lag", "TITLE", &w, &h, nullptr, &f), 4u);
    EXPECT_EQ(w, 1u);
    EXPECT_EQ(f, 1u);
    EXPECT_EQ(file.FindEntry("lower.lag", "title", nullptr, nullptr, nullptr, nullptr), 4u);
    EXPECT_EQ(file.FindEntry("foreign.lag", "title", nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(file.FindEntry("a.lag", "EXACTLYSIXTEEN!", nullptr, nullptr, nullptr, nullptr), 4u);
    // A prefix of a stored name is not a match.
    EXPECT_EQ(file.FindEntry("a.lag", "titl", nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(file.FindEntry("missing.lag", "title", nullptr, nullptr, nullptr, nullptr), 0u);

    // Load returns null on success and an error text on failure. A failed Load leaves no data
    // behind.
    ASSERT_EQ(file.Load("a.lag", "TITLE"), nullptr);
    EXPECT_EQ(PixelAt(file, 0, 0), 0x04030201u);
    EXPECT_STREQ(file.Load("a.lag", "nothing"), "Can't Load LAG File");
    EXPECT_EQ(file.GetData(), nullptr);
}

TEST_F(LagFileTest, SixteenByteNamesAreComparedWithinTheirField) {
    // A stored name filling all 16 bytes has no NUL: the bytes after it (the width) are not part of it.
    LagWriter lag;
    ASSERT_TRUE(lag.Add("x", 1, 1, 1, {0, 0, 0, 0}, &error));
    std::vector<uint8_t> bytes = lag.Bytes();
    // The first entry's name field starts at byte 8, after the archive head. All 16 bytes are
    // overwritten, so the name has no terminator.
    std::memcpy(bytes.data() + 8, "ABCDEFGHIJKLMNOP", 16);
    WriteFile("full.lag", bytes);
    CLagFile file;
    EXPECT_EQ(file.FindEntry("full.lag", "abcdefghijklmnop", nullptr, nullptr, nullptr, nullptr), 4u);
    // The byte after the field is the low byte of width 1, that is 0x01. This lookup would match
    // only if the comparison ran past the field.
    EXPECT_EQ(file.FindEntry("full.lag", "abcdefghijklmnop\x01", nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_STREQ(file.Load("full.lag", "abcdefghijklmnopq"), "Can't Load LAG File");
}

TEST_F(LagFileTest, DecodedImageIsADdsFileOf32BitPixels) {
    LagWriter lag;
    // Format 0: 0xF00F is blue 15 and alpha 15; 0x0F50 green 15, red 5.
    ASSERT_TRUE(lag.Add("four", 3, 2, 0, U16s({0xF00F, 0x0F50, 0, 0, 0, 0x000F}), &error));
    WriteLag("d.lag", lag);
    CLagFile file;
    ASSERT_EQ(file.Load("d.lag", "four"), nullptr);
    EXPECT_EQ(PixelAt(file, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(file, 1, 0), 0x0055FF00u);
    EXPECT_EQ(PixelAt(file, 2, 1), 0xFF000000u);
    // The image is preceded by a 128-byte header: the 4-byte magic and a 124-byte DDS header. Here
    // that is 3 x 2 x 4 + 128 = 152 bytes.
    EXPECT_EQ(file.GetDataSize(), 3u * 2 * 4 + 128);
    const void* data = nullptr;
    uint32_t pitch = 0;
    file.GetDataAndPitch(&data, &pitch);
    EXPECT_EQ(data, file.GetData());
    // Three pixels of 4 bytes with no padding.
    EXPECT_EQ(pitch, 12u);

    uint8_t expected[128] = {};
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) expected[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    // The expected header sets the size fields, height 2 at 12 and width 3 at 16, and a 32-bit
    // pixel format. Its masks place red, green, blue and alpha as in an A8R8G8B8 word.
    std::memcpy(expected, "DDS ", 4);
    put(4, 124);
    put(8, 0x1007);
    put(12, 2);
    put(16, 3);
    put(76, 32);
    put(80, 0x41);
    put(88, 32);
    put(92, 0x00FF0000);
    put(96, 0x0000FF00);
    put(100, 0x000000FF);
    put(104, 0xFF000000);
    EXPECT_EQ(std::memcmp(file.GetData(), expected, 128), 0);
}

TEST_F(LagFileTest, PackedEntriesUnpackToTheirImage) {
    std::vector<uint8_t> pixels;
    // Bytes repeat in runs of seven and wrap modulo 256, so the data packs well. The size check
    // below shows the entry really was packed.
    for (int i = 0; i < 40 * 30 * 4; ++i) pixels.push_back(static_cast<uint8_t>((i / 7) * 13));
    LagWriter lag;
    // A plain entry ahead of the packed one makes the search step over an entry before reaching
    // it.
    ASSERT_TRUE(lag.Add("first", 2, 2, 1, std::vector<uint8_t>(16, 9), &error));
    ASSERT_TRUE(lag.Add("packed", 40, 30, 5, pixels, &error));
    // Format 4 unpacks, then widens its 4-bit channels.
    ASSERT_TRUE(lag.Add("packed4", 2, 1, 4, U16s({0xF00F, 0x1234}), &error));
    WriteLag("p.lag", lag);
    ASSERT_LT(lag.Bytes().size(), pixels.size());

    CLagFile file;
    std::vector<uint8_t> raw(pixels.size());
    uint32_t f = 0;
    // With a buffer, FindEntry fills it with the unpacked bytes and returns the unpacked size, 40
    // x 30 x 4 = 4800, not the stored size.
    EXPECT_EQ(file.FindEntry("p.lag", "packed", nullptr, nullptr, raw.data(), &f), pixels.size());
    EXPECT_EQ(f, 5u);
    EXPECT_EQ(raw, pixels);
    ASSERT_EQ(file.Load("p.lag", "packed"), nullptr);
    EXPECT_EQ(std::memcmp(file.Pixels(), pixels.data(), pixels.size()), 0);
    ASSERT_EQ(file.Load("p.lag", "packed4"), nullptr);
    EXPECT_EQ(PixelAt(file, 0, 0), 0xFF0000FFu);
    // 0x1234 widens each nibble: 1 becomes 0x11 blue, 2 becomes 0x22 green, 3 becomes 0x33 red and
    // 4 becomes 0x44 alpha.
    EXPECT_EQ(PixelAt(file, 1, 0), 0x44332211u);
}

TEST(LagConversion, ChannelsScaleBetweenWidthsAndFloats) {
    CLagFile lag;
    auto convert = [&](uint32_t from, const std::vector<uint8_t>& in, uint32_t to) {
        // The output is prefilled with 0xEE so bytes that are not written stay visible. One pixel
        // is at most 16 bytes.
        std::vector<uint8_t> out(16, 0xEE);
        lag.ConvertPixels(1, 1, from, in.data(), to, out.data());
        return out;
    };
    auto floats = [](std::initializer_list<float> values) {
        std::vector<uint8_t> out;
        for (float f : values) {
            uint8_t b[4];
            std::memcpy(b, &f, 4);
            out.insert(out.end(), b, b + 4);
        }
        return out;
    };
    auto floatAt = [](const std::vector<uint8_t>& v, int i) {
        float f;
        std::memcpy(&f, v.data() + 4 * i, 4);
        return f;
    };
    // 4 bits -> 8: c x 255 / 15; 8 -> 4 truncates: 200 x 15 / 255 = 11.
    const auto widened = convert(0, U16s({0xF731}), 1);
    // The output is blue, green, red, alpha: 15 becomes 255, 7 becomes 119, 3 becomes 51 and 1
    // becomes 17.
    EXPECT_EQ(std::vector<uint8_t>(widened.begin(), widened.begin() + 4), (std::vector<uint8_t>{255, 119, 51, 17}));
    const auto narrowed = convert(1, {200, 255, 16, 17}, 0);
    // Blue 200 becomes 11, green 255 becomes 15, red 16 becomes 16 x 15 / 255 = 0 and alpha 17
    // becomes 1, packed as in format 0.
    EXPECT_EQ(narrowed[0] | narrowed[1] << 8, (11 << 12) | (15 << 8) | (0 << 4) | 1);
    // 8 -> 16 multiplies by 257; 16 -> 8: 1000 x 255 / 65535 = 3.
    const auto wide = convert(1, {1, 128, 255, 0}, 2);
    EXPECT_EQ(wide, (std::vector<uint8_t>{1, 1, 128, 128, 255, 255, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(convert(2, U16s({1000, 65535, 0, 257}), 1)[0], 3);
    // To floats: c x the float 1/max; from floats: x max, truncated.
    const auto f = convert(1, {51, 255, 0, 128}, 3);
    EXPECT_EQ(floatAt(f, 0), 51.0f * (1.0f / 255.0f));
    EXPECT_EQ(floatAt(f, 1), 255.0f * (1.0f / 255.0f));
    EXPECT_EQ(floatAt(convert(0, U16s({0x000F}), 3), 3), 15.0f * (1.0f / 15.0f));
    // 0.5 x 255 = 127.5 truncates to 127, and 0.999 x 255 = 254.7 truncates to 254.
    EXPECT_EQ(convert(3, floats({0.5f, 1.0f, 0.0f, 0.999f}), 1), (std::vector<uint8_t>{127, 255, 0, 254, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    const auto f4 = convert(3, floats({0.5f, 0.0f, 0.0f, 0.0f}), 0);
    // 0.5 x 15 = 7.5 truncates to 7 in the blue nibble, the top four bits of the second byte.
    EXPECT_EQ(f4[1] >> 4, 7);
    // Floats outside 0.0-1.0 are held to the integer's range instead of overflowing it.
    const auto held = convert(3, floats({-1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f}), 1);
    // -1 and NaN become 0; 2 and 1e30 become 255.
    EXPECT_EQ(std::vector<uint8_t>(held.begin(), held.begin() + 4), (std::vector<uint8_t>{0, 255, 0, 255}));
    // The same format is copied; formats above 7 write nothing.
    EXPECT_EQ(convert(5, {9, 8, 7, 6}, 1)[0], 9);
    EXPECT_EQ(convert(8, {9, 8, 7, 6}, 1)[0], 0xEE);
    // Format 7 takes 16 bytes per pixel. An unknown format has no size, and callers use that to
    // refuse it.
    EXPECT_EQ(lag.GetImageSize(3, 2, 7), 3u * 2 * 16);
    EXPECT_EQ(lag.GetImageSize(3, 2, 8), 0u);
    EXPECT_TRUE(lag.IsCompressed(4));
    EXPECT_FALSE(lag.IsCompressed(3));
    EXPECT_FALSE(lag.IsCompressed(8));
}

TEST(LagDither, MatricesAndScaleNeverPassTheTop) {
    CLagFile lag;
    // Each result is a matrix entry plus the scaled value. The tops are chosen so the sum reaches
    // 255 exactly: 7 + 248 for Dither8 and 14 + 241 for Dither16.
    EXPECT_EQ(lag.Dither8(255, 1, 1), 2u + 248);
    EXPECT_EQ(lag.Dither8(255, 2, 1), 255u);  // M8 7 + 248
    EXPECT_EQ(lag.Dither16(255, 2, 1), 255u);  // M16 14 + 241
    EXPECT_EQ(lag.Dither16(255, 0, 1), 253u);
    // Dither16 scales by 242/256 before adding; 100 x 242 >> 8 = 94.
    EXPECT_EQ(lag.Dither16(100, 5, 2), 10u + (100 * 242 >> 8));
    EXPECT_EQ(lag.Dither8(0, 3, 3), 2u);
}

class LagCopyTest : public LagFileTest {
  protected:
    // Writes a w x h format 1 entry whose every pixel is argb, low byte first, and loads it into
    // file.
    void LoadSolid(uint32_t argb, uint32_t w = 4, uint32_t h = 4) {
        std::vector<uint8_t> px;
        for (uint32_t i = 0; i < w * h; ++i)
            for (int c = 0; c < 4; ++c) px.push_back(static_cast<uint8_t>(argb >> (8 * c)));
        LagWriter lag;
        ASSERT_TRUE(lag.Add("solid", w, h, 1, px, &error));
        WriteLag("solid.lag", lag);
        ASSERT_EQ(file.Load("solid.lag", "solid"), nullptr);
    }
    std::vector<uint16_t> Copy16(uint32_t format) {
        // Four rows of four 16-bit words, so the pitch is 8 bytes. Words left at 0xABCD would show
        // a skipped pixel.
        std::vector<uint16_t> out(16, 0xABCD);
        EXPECT_TRUE(file.Copy(out.data(), 8, format));
        return out;
    }
    CLagFile file;
};

TEST_F(LagCopyTest, BlackAndWhiteIntoR5G6B5FollowTheDither) {
    // The matrix is indexed by row, then column, matching Dither8's table.
    static constexpr int kM8[4][4] = {{0, 4, 1, 5}, {6, 2, 7, 3}, {1, 5, 0, 4}, {7, 3, 6, 2}};
    LoadSolid(0xFF000000);
    const auto black = Copy16(kFmtR5G6B5);
    LoadSolid(0xFFFFFFFF);
    const auto white = Copy16(kFmtR5G6B5);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool high = kM8[y][x] >= 4;
            // Black plus an entry of 4 or more gives green 1 once six bits are kept, for example 4
            // >> 2.
            EXPECT_EQ(black[y * 4 + x], high ? 1 << 5 : 0) << x << "," << y;
            // White gives 248 plus the entry. Keeping six bits gives 62 below 252 and 63 from 252
            // up, for example 251 becomes 62 and 252 becomes 63.
            EXPECT_EQ((white[y * 4 + x] >> 5) & 63, high ? 63 : 62) << x << "," << y;
            EXPECT_EQ(white[y * 4 + x] >> 11, 31);
            EXPECT_EQ(white[y * 4 + x] & 31, 31);
        }
    }
    EXPECT_EQ(black[1], 1 << 5);  // x = 1, y = 0
}

TEST_F(LagCopyTest, AlphaBitAndFourBitChannels) {
    LoadSolid(0x7F000000);
    // The alpha bit is set from 0x80 up, so 0x7F clears it.
    EXPECT_EQ(Copy16(kFmtA1R5G5B5)[0] & 0x8000, 0);
    LoadSolid(0x80000000);
    EXPECT_EQ(Copy16(kFmtA1R5G5B5)[0] & 0x8000, 0x8000);
    EXPECT_EQ(Copy16(kFmtX1R5G5B5)[0] & 0x8000, 0x8000);
    LoadSolid(0xFFFFFFFF);
    EXPECT_EQ(Copy16(kFmtA4R4G4B4)[0], 0xFFFF);
    LoadSolid(0x00000000);
    // Black stays black in four bits: the largest M16 entry, 14, is below 16.
    EXPECT_EQ(Copy16(kFmtX4R4G4B4)[5], 0);
    // A 32-bit surface takes the pixel as it is; a pitch wider than the block keeps the gaps.
    LoadSolid(0x12345678, 2, 2);
    std::vector<uint32_t> wide(6, 0);
    // A pitch of 12 bytes is three words per row of two pixels, so every third word stays 0.
    ASSERT_TRUE(file.Copy(wide.data(), 12, kFmtX8R8G8B8));
    EXPECT_EQ(wide, (std::vector<uint32_t>{0x12345678, 0x12345678, 0, 0x12345678, 0x12345678, 0}));
    std::vector<uint32_t> any(4, 0);
    // A 24-bit destination is refused.
    EXPECT_FALSE(file.Copy(any.data(), 8, kFmtR8G8B8));
    // The first pair is the destination and the second the source: source (1, 1) lands at (1, 0),
    // which is any[1].
    EXPECT_TRUE(file.CopyRect(1, 0, 1, 1, 1, 1, any.data(), 8, kFmtA8R8G8B8));
    EXPECT_EQ(any[1], 0x12345678u);
    // A block reaching outside the image is refused.
    EXPECT_FALSE(file.CopyRect(0, 0, 1, 1, 2, 1, any.data(), 8, kFmtA8R8G8B8));
}

TEST_F(LagFileTest, DamagedEntriesAreRefused) {
    struct Case {
        const char* what;
        uint32_t width, height, format;
        std::vector<uint8_t> pixels;
        // This is passed to the writer to override the byte count it would compute, so a header
        // can disagree with its data.
        uint32_t stored;  // as written in the header
    };
    const std::vector<uint8_t> four(4, 7);
    const Case cases[] = {
        {"wider than 65535", 65536, 1, 1, four, 4},
        {"taller than 65535", 1, 65536, 1, four, 4},
        {"size beyond 32 bits", 65535, 65535, 3, four, 4},
        {"stored below the image size", 2, 1, 1, four, 4},
        {"data past the end of the file", 1, 1, 1, four, 40},
        {"format above 7", 1, 1, 8, four, 4},
    };
    for (const Case& c : cases) {
        LagWriter lag;
        // Each case is written as the only entry, so a refusal cannot be mistaken for a mismatched
        // name.
        ASSERT_TRUE(lag.Add("bad", c.width, c.height, c.format, c.pixels, &error, &c.stored));
        WriteLag("bad.lag", lag);
        CLagFile file;
        EXPECT_EQ(file.FindEntry("bad.lag", "bad", nullptr, nullptr, nullptr, nullptr), 0u) << c.what;
        EXPECT_STREQ(file.Load("bad.lag", "bad"), "Can't Load LAG File") << c.what;
    }
}

TEST_F(LagFileTest, ACutShortLastEntryEndsTheSearch) {
    LagWriter lag;
    ASSERT_TRUE(lag.Add("one", 1, 1, 1, {1, 1, 1, 1}, &error));
    const uint32_t claimed = 1000;
    // This entry claims 1000 bytes, far more than the file holds.
    ASSERT_TRUE(lag.Add("two", 1, 1, 1, {2, 2, 2, 2}, &error, &claimed));
    WriteLag("short.lag", lag);
    // A header cut inside its 32 bytes.
    std::vector<uint8_t> cut = lag.Bytes();
    // The file keeps its 8-byte head, the first entry's 32-byte header and 4 bytes of data, and 20
    // bytes of the second header.
    cut.resize(8 + 36 + 20);
    WriteFile("cut.lag", cut);
    CLagFile file;
    // The search for a missing name walks past "two" and stops without error at the file's end.
    EXPECT_EQ(file.FindEntry("short.lag", "three", nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(file.FindEntry("short.lag", "one", nullptr, nullptr, nullptr, nullptr), 4u);
    // The second entry's header is incomplete, so the search ends before comparing its name.
    EXPECT_EQ(file.FindEntry("cut.lag", "two", nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(file.FindEntry("cut.lag", "one", nullptr, nullptr, nullptr, nullptr), 4u);
}

TEST_F(LagFileTest, ASecondLoadReplacesTheFirstImage) {
    LagWriter lag;
    ASSERT_TRUE(lag.Add("a", 1, 1, 1, {1, 2, 3, 4}, &error));
    ASSERT_TRUE(lag.Add("b", 2, 1, 1, {5, 6, 7, 8, 9, 10, 11, 12}, &error));
    WriteLag("two.lag", lag);
    CLagFile file;
    ASSERT_EQ(file.Load("two.lag", "a"), nullptr);
    ASSERT_EQ(file.Load("two.lag", "b"), nullptr);  // the sanitizer build sees the first image freed
    uint32_t w = 0, h = 0;
    file.GetSize(&w, &h);
    EXPECT_EQ(w, 2u);
    EXPECT_EQ(PixelAt(file, 1, 0), 0x0C0B0A09u);
    // Free drops the image; both the data pointer and its size go back to empty.
    file.Free();
    EXPECT_EQ(file.GetData(), nullptr);
    EXPECT_EQ(file.GetDataSize(), 0u);
}

TEST_F(LagFileTest, TexturesOfEntriesAreSharedByArchivePathAndEntry) {
    // Textures need the device and the texture module, which SetUp does not start.
    Start();
    LagWriter lag;
    std::vector<uint8_t> px;
    // Bytes are blue, green, red, alpha, so every pixel reads back as 0xFF102030.
    for (int i = 0; i < 4; ++i) px.insert(px.end(), {0x30, 0x20, 0x10, 0xFF});
    ASSERT_TRUE(lag.Add("pic", 2, 2, 1, px, &error));
    ASSERT_TRUE(lag.Add("other", 2, 2, 1, px, &error));
    WriteLag("img/t.lag", lag);
    CTexture* t = VelaTexture::CreateFromLAG("img/t.lag", "pic", 14);
    ASSERT_NE(t, nullptr);
    // A texture is keyed by the resolved archive path followed by the entry in brackets.
    EXPECT_EQ(std::string(t->GetName()), ResolvedPath("img/t.lag") + "[pic]");
    EXPECT_EQ(Pixels(t), std::vector<uint32_t>(4, 0xFF102030));
    // Differing case in both path and entry finds the same texture and adds a reference. That is
    // why t is released twice below.
    EXPECT_EQ(VelaTexture::CreateFromLAG("IMG/T.LAG", "PIC", 14), t);
    EXPECT_EQ(t->GetReferenceCount(), 2u);
    CTexture* other = VelaTexture::CreateFromLAG("img/t.lag", "other", 14);
    EXPECT_NE(other, t);
    // The archive's own name is no key.
    EXPECT_EQ(VelaTexture::GetManager()->Find(ResolvedPath("img/t.lag").c_str()), nullptr);
    EXPECT_EQ(VelaTexture::CreateFromLAG("img/t.lag", "none", 14), nullptr);
    EXPECT_EQ(VelaTexture::CreateFromLAG("img/none.lag", "pic", 14), nullptr);
    VelaTexture::Release(other);
    VelaTexture::Release(t);
    VelaTexture::Release(t);
}

}  // namespace
}  // namespace graphicstest
