// The font sprites' glyph atlas: the code-to-glyph rule at its range boundaries, LFD font data loaded
// (with and without sheet images), damaged font data refused, and the font tool's output read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/CTexture.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/graphics/LfdTestData.h"
#include "tests/support/RunProgram.h"
#include "tools/fonttool/LfdFile.h"

namespace fonttest {
namespace {

using Check = CBaseFontSprite::LfdCheck;
constexpr uint32_t kNone = 0xFFFF;

// The expected indices follow code minus 0x8041 from 0x8041 to 0x9FFF (0x8140 gives 255), code
// minus 0xC082 from 0xC082 to 0xEEFF (0xE040 gives 8126, the same slot as 0x9FFF), and code minus
// 0xCA23 from 0xEF00 to 0xFC4E, so ranges share slots: 0x0000, 0x8041 and 0xC082 all give 0. Codes
// above 16 bits give kNone even when their low bits would map, as 0x18041 shows.
TEST(FontCodeToIndex, RangesAtTheirBoundaries) {
    TestAtlas atlas;
    struct Case {
        uint32_t code, index;
    };
    const Case cases[] = {
        {0x0000, 0},     {0x0041, 0x41},  {0x00FF, 255},    {0x0100, kNone},  {0x8040, kNone},
        {0x8041, 0},     {0x8140, 255},   {0x9FFC, 8123},   {0x9FFF, 8126},   {0xA000, kNone},
        {0xC081, kNone}, {0xC082, 0},     {0xE040, 8126},   {0xEEFC, 11898},  {0xEEFF, 11901},
        {0xEF00, 9437},  {0xFA40, 12317}, {0xFC4B, 12840},  {0xFC4E, 12843},  {0xFC4F, kNone},
        {0xFC50, kNone}, {0xFFFF, kNone}, {0x10000, kNone}, {0x18041, kNone},
    };
    // The code is streamed in hex so that a failing case names the code it was checking.
    for (const Case& c : cases) EXPECT_EQ(atlas.CharCodeToIndex(c.code), c.index) << std::hex << c.code;
}

TEST(FontCodeToIndex, FontToolMapsEveryCodeToTheSameSlot) {
    TestAtlas atlas;
    // The loop runs through 0x10000 inclusive, so the first out-of-range code is checked too;
    // ASSERT stops at the first mismatch rather than reporting thousands.
    for (uint32_t code = 0; code <= 0x10000; ++code)
        ASSERT_EQ(atlas.CharCodeToIndex(code), fontgen::LfdFile::CodeToIndex(code)) << std::hex << code;
}

TEST(FontAtlas, LoadsGlyphsWithoutSheetsWhenNoSheetSourceIsGiven) {
    Held<TestAtlas> atlas(new TestAtlas);
    LfdSpec spec = FixtureFont(20);
    spec.sheets[1] = std::string(32, 'n');  // a name may fill its 32 bytes
    // Load takes the bytes with no sheet source, so the sheet names are read but no sheet texture
    // is made.
    ASSERT_TRUE(atlas->Load(BuildLfd(spec)));
    EXPECT_STREQ(atlas->GetLoadError(), "");
    EXPECT_EQ(atlas->FontSize(), 20u);
    EXPECT_EQ(atlas->GetSheetCount(), 2u);
    EXPECT_EQ(atlas->GetSheetWidth(), 64u);
    EXPECT_EQ(atlas->GetGlyphCount(), 6u);
    EXPECT_EQ(atlas->GetSheet(0), nullptr);
    EXPECT_EQ(atlas->GetSheet(1), nullptr);

    // Seeding the outputs with 99 shows which of them a call writes.
    uint32_t left = 99, width = 99, right = 99;
    EXPECT_TRUE(atlas->GetGlyph("\x82\xA0", &left, &width, &right));  // "あ"
    EXPECT_EQ(left, 2u);
    EXPECT_EQ(width, 14u);
    EXPECT_EQ(right, 0u);
    // Null pointers are accepted for the outputs a caller does not want.
    EXPECT_TRUE(atlas->GetGlyph("A", nullptr, &width, nullptr));
    EXPECT_EQ(width, 8u);
    width = 99;
    EXPECT_FALSE(atlas->GetGlyph("Z", &left, &width, &right));
    // A code with no glyph leaves the outputs as they were.
    EXPECT_EQ(width, 99u);
    // 0xFC4F maps to no slot, so it fails before any glyph lookup.
    EXPECT_FALSE(atlas->GetGlyph("\xFC\x4F", &left, &width, &right));

    const LfdGlyph* last = atlas->FindGlyph(kLastKanji);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->sheet, 1);
    EXPECT_EQ(last->x1, 30);
    EXPECT_EQ(last->y2, 38);
    EXPECT_EQ(atlas->FindGlyph(kWideSpace)->sheet, CBaseFontSprite::kNoSheet);
    uint32_t size = 0;
    // The out-parameter form must agree with FontSize().
    atlas->GetFontSize(&size);
    EXPECT_EQ(size, 20u);
}

// Font data that breaks one of the format's limits, made from the valid fixture by one change.
TEST(FontAtlas, DamagedFontDataIsRefusedWholeAndTheAtlasHeldIsKept) {
    const std::vector<uint8_t> good = BuildLfd(FixtureFont());
    // The head takes 12 bytes and the map 12844 two-byte entries (indices 0 to 12843), which ends
    // at 25700; the fixture's two 32-byte sheet names follow, and the records start after them.
    const size_t records = 25700 + 32 * 2;
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        Check expected;
    };
    // Each damaged case is a copy of the valid bytes with one change, so only the named limit is
    // broken.
    auto with = [&](auto change) {
        std::vector<uint8_t> d = good;
        change(d);
        return d;
    };
    const Case cases[] = {
        {"fourth magic byte not zero", with([](auto& d) { d[3] = ' '; }), Check::kBadMagic},
        {"lower-case magic", with([](auto& d) { d[0] = 'l'; }), Check::kBadMagic},
        {"only the head's first 11 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 11),
         Check::kBadMagic},
        {"33 sheets", with([](auto& d) { d[5] = 33; }), Check::kTooManySheets},
        {"255 sheets", with([](auto& d) { d[5] = 255; }), Check::kTooManySheets},
        {"cut inside the map", std::vector<uint8_t>(good.begin(), good.begin() + 20000), Check::kTruncated},
        {"cut inside the sheet names", std::vector<uint8_t>(good.begin(), good.begin() + 25720),
         Check::kTruncated},
        {"last record one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), Check::kTruncated},
        {"glyph count beyond the records", with([](auto& d) { d[10] = 7; }), Check::kTruncated},
        {"more sheets than the names hold", with([](auto& d) { d[5] = 4; }), Check::kTruncated},
        {"map entry equal to the glyph count", with([](auto& d) { PutU16(d, 12 + 2 * 0x42, 6); }),
         Check::kBadGlyphNumber},
        {"last map entry 0xFFFE", with([](auto& d) { PutU16(d, 12 + 2 * 12843, 0xFFFE); }),
         Check::kBadGlyphNumber},
        {"sheet number equal to the sheet count", with([&](auto& d) { d[records + 12] = 2; }),
         Check::kBadSheetNumber},
        {"sheet number 0xFE", with([&](auto& d) { d[records + 12 * 5] = 0xFE; }), Check::kBadSheetNumber},
    };

    // The atlas first holds the valid font, so each refused load can be checked for leaving that
    // font in place.
    Held<TestAtlas> atlas(new TestAtlas);
    ASSERT_TRUE(atlas->Load(good));
    for (const Case& c : cases) {
        // CheckLFD alone must give the same verdict that Load reports through GetLoadError.
        EXPECT_EQ(CBaseFontSprite::CheckLFD(c.data.data(), c.data.size(), nullptr), c.expected) << c.what;
        EXPECT_FALSE(atlas->Load(c.data)) << c.what;
        EXPECT_STREQ(atlas->GetLoadError(), CBaseFontSprite::LfdCheckText(c.expected)) << c.what;
        // A message longer than 10 characters shows that each verdict has its own text and that
        // the message is not blank.
        EXPECT_GT(std::string(atlas->GetLoadError()).size(), 10u) << c.what;
        // Nothing of the refused data was taken.
        EXPECT_EQ(atlas->GetGlyphCount(), 6u) << c.what;
        ASSERT_NE(atlas->FindGlyph(kHiraganaA), nullptr) << c.what;
        EXPECT_EQ(atlas->FindGlyph(kHiraganaA)->x1, 10) << c.what;
    }
    // Null data with a nonzero size counts as no data, not as truncated.
    EXPECT_EQ(CBaseFontSprite::CheckLFD(nullptr, 100, nullptr), Check::kNoData);
}

TEST(FontAtlas, LimitsThemselvesAreAccepted) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
    };
    LfdSpec many = FixtureFont();
    // 32 sheets, with the first glyph on sheet 31, the highest valid number.
    many.sheets.assign(32, "s");
    many.glyphs[0].sheet = 31;
    std::vector<uint8_t> padded = BuildLfd(FixtureFont());
    // 100 trailing bytes of 0xAB after the last record must be ignored.
    padded.resize(padded.size() + 100, 0xAB);
    // A default spec has no sheets and no glyphs.
    LfdSpec empty;
    const Case cases[] = {
        {"32 sheets, a glyph on the last", BuildLfd(many)},
        {"bytes after the last record", padded},
        {"no sheets and no glyphs", BuildLfd(empty)},
    };
    for (const Case& c : cases) {
        Held<TestAtlas> atlas(new TestAtlas);
        EXPECT_TRUE(atlas->Load(c.data)) << c.what << ": " << atlas->GetLoadError();
    }
    Held<TestAtlas> atlas(new TestAtlas);
    ASSERT_TRUE(atlas->Load(BuildLfd(empty)));
    EXPECT_EQ(atlas->FindGlyph(kA), nullptr);
    // An empty font finds nothing, not even code 0.
    EXPECT_EQ(atlas->FindGlyph(0), nullptr);
}

class FontAtlasFileTest : public graphicstest::GraphicsFixture {};

TEST_F(FontAtlasFileTest, SheetsAreTheImageFilesOfTheirNamesWithTheExtension) {
    Start();
    LfdSpec spec = FixtureFont();
    // The third name has no image file written for it.
    spec.sheets = {"font/sheet_0", "font/sheet_1", "font/missing"};
    WriteFile("font/test.lfd", BuildLfd(spec));
    // All texels are transparent except px[3], which is opaque white, so the read-back below can
    // find it by position.
    std::vector<uint32_t> px(64 * 32, 0x00FFFFFF);
    px[3] = 0xFFFFFFFF;
    WriteFile("font/sheet_0.tga", testsupport::BuildTga(64, 32, px, {}));
    // The second sheet uses the alpha, RLE and top-origin options, so a second TGA layout is
    // loaded.
    WriteFile("font/sheet_1.tga", testsupport::BuildTga(16, 16, std::vector<uint32_t>(256, 0xFF000000),
                                                        {.alpha = true, .rle = true, .topOrigin = true}));

    Held<TestAtlas> atlas(new TestAtlas);
    // The extension is appended to each sheet name to form its image file name.
    ASSERT_TRUE(atlas->LoadLFDFile("font/test.lfd", ".tga", 14));
    ASSERT_EQ(atlas->GetSheetCount(), 3u);
    ASSERT_NE(atlas->GetSheet(0), nullptr);
    ASSERT_NE(atlas->GetSheet(1), nullptr);
    EXPECT_EQ(atlas->GetSheet(2), nullptr);  // a sheet that cannot be loaded stays empty
    EXPECT_EQ(atlas->GetSheet(0)->GetImageWidth(), 64u);
    EXPECT_EQ(atlas->GetSheet(0)->GetImageHeight(), 32u);
    // The one opaque texel is read back at the index where it was written.
    EXPECT_EQ(Pixels(atlas->GetSheet(0))[3], 0xFFFFFFFFu);
    EXPECT_EQ(atlas->GetSheet(1)->GetImageWidth(), 16u);
    EXPECT_EQ(std::string(atlas->GetSheet(0)->GetName()), ResolvedPath("font/sheet_0.tga"));
    // The atlas holds one reference on each sheet and gives it back when it goes.
    EXPECT_EQ(atlas->GetSheet(0)->GetReferenceCount(), 1u);

    // Loading again replaces the sheets: the old ones are released, not leaked.
    CTexture* before = atlas->GetSheet(0);
    // An extra reference held by the test keeps the old sheet alive across the reload, so its
    // count can be read afterwards.
    before->AddRef();
    ASSERT_TRUE(atlas->LoadLFDFile("font/test.lfd", ".tga", 14));
    EXPECT_EQ(atlas->GetSheet(0), before);  // shared by name
    // Two references means the reload took one and released the old one: the atlas's and the
    // test's.
    EXPECT_EQ(before->GetReferenceCount(), 2u);
    // This gives back the test's extra reference, so only the atlas holds the sheet.
    VelaTexture::Release(before);

    // A missing font file fails with its own message.
    EXPECT_FALSE(atlas->LoadLFDFile("font/none.lfd", ".tga", 14));
    EXPECT_STREQ(atlas->GetLoadError(), "font data file not found");
}

// The font tool's files, as the tool writes them, read back by the atlas.
TEST_F(FontAtlasFileTest, FontToolOutputLoadsWithItsSheets) {
    Start();
    // The tool writes its font and sheets into this folder.
    const std::string out = dir / "data2";
    const testsupport::RunResult r = testsupport::RunProgram(
        "fonttool",
        {"--size", "16", "--out", out, "--name", "tool", "--charset", "ascii,kana", "--sheet", "128"}, {});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    Held<TestAtlas> atlas(new TestAtlas);
    ASSERT_TRUE(atlas->LoadLFDFile("tool.lfd", ".tga", 14)) << atlas->GetLoadError();
    EXPECT_EQ(atlas->FontSize(), 16u);
    ASSERT_GE(atlas->GetSheetCount(), 2u);  // ASCII and kana at 16 pixels need more than one 128 sheet
    for (uint32_t s = 0; s < atlas->GetSheetCount(); ++s) {
        ASSERT_NE(atlas->GetSheet(s), nullptr) << s;
        // The "--sheet 128" argument sets the width of every sheet.
        EXPECT_EQ(atlas->GetSheet(s)->GetImageWidth(), 128u);
    }

    // Every printable ASCII and half-width katakana code has a glyph; the space is blank.
    for (uint32_t code = 0x21; code <= 0x7E; ++code) EXPECT_NE(atlas->FindGlyph(code), nullptr) << code;
    for (uint32_t code = 0xA1; code <= 0xDF; ++code) EXPECT_NE(atlas->FindGlyph(code), nullptr) << code;
    EXPECT_EQ(atlas->FindGlyph(kHiraganaA), nullptr);  // not in the sets asked for

    // "W": ink inside its cell, a clear column on either side, the cell width its record's.
    const LfdGlyph* w = atlas->FindGlyph('W');
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->sheet, CBaseFontSprite::kNoSheet);
    // A glyph's cell width is the width of its rectangle on the sheet.
    EXPECT_EQ(w->cellWidth, w->x2 - w->x1);
    uint32_t leftBearing = 0, cellWidth = 0;
    ASSERT_TRUE(atlas->GetGlyph("W", &leftBearing, &cellWidth, nullptr));
    EXPECT_EQ(cellWidth, w->cellWidth);
    EXPECT_LE(leftBearing + cellWidth, 16u / 2 + 2);  // fixed pitch: within its half-width advance
    const std::vector<uint32_t> px = Pixels(atlas->GetSheet(w->sheet));
    const uint32_t texW = atlas->GetSheet(w->sheet)->GetWidth();
    uint32_t ink = 0;
    // This sums the alpha over the glyph's rectangle and requires its first and last columns to be
    // fully clear.
    for (uint32_t y = w->y1; y < w->y2; ++y) {
        for (uint32_t x = w->x1; x < w->x2; ++x) {
            const uint32_t alpha = px[y * texW + x] >> 24;
            ink += alpha;
            if (x == w->x1 || x + 1 == w->x2) {
                EXPECT_EQ(alpha, 0u) << x << "," << y;
            }
        }
    }
    // The ink must add up to more than ten fully opaque pixels, so the glyph is not blank.
    EXPECT_GT(ink, 255u * 10);
}

}  // namespace
}  // namespace fonttest
