// The font sprites' string layout on a fixture font: fixed-pitch advance with spacing and the half
// advance of single-byte characters, proportional advance by cell width, line breaks, the control
// characters, measuring, and the world-space layout.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/FontLayout.h"
#include "tests/engine/graphics/LfdTestData.h"

namespace fonttest {
namespace {

using FontLayout::Mode;

struct Laid {
    std::vector<FontLayout::Quad> quads;
    FontLayout::Pen pen;
};

class FontLayoutTest : public ::testing::Test {
  protected:
    void Use(uint8_t size) { ASSERT_TRUE(atlas->Load(BuildLfd(FixtureFont(size)))); }
    Laid Run(const char* text, int32_t spacing, bool halfAdvance, Mode mode, int32_t x = 100,
             int32_t y = 50) {
        Laid out;
        out.pen = FontLayout::Run(
            *atlas.p, text, x, y, spacing, halfAdvance, mode,
            [](void* ctx, const FontLayout::Quad& q) { static_cast<Laid*>(ctx)->quads.push_back(q); }, &out);
        return out;
    }
    Held<TestAtlas> atlas{new TestAtlas};
};

TEST_F(FontLayoutTest, MixedSingleAndDoubleByteStringWithSpacingAndHalfAdvance) {
    Use(16);
    // "A", a tab, "あ", a line feed, "A": u = 16 + 2.
    const Laid on = Run("A\t\x82\xA0\nA", 2, true, Mode::kDraw);
    ASSERT_EQ(on.quads.size(), 3u);
    // "A": left bearing 1; its cell as source, its cell's size as destination.
    EXPECT_EQ(on.quads[0].sheet, 0u);
    EXPECT_FLOAT_EQ(on.quads[0].x, 101);
    EXPECT_FLOAT_EQ(on.quads[0].y, 50);
    EXPECT_FLOAT_EQ(on.quads[0].w, 8);
    EXPECT_FLOAT_EQ(on.quads[0].h, 18);
    // "あ" at x + 9 (half a unit) + 72 (four units) plus its left bearing 2, on sheet 1.
    EXPECT_EQ(on.quads[1].sheet, 1u);
    EXPECT_FLOAT_EQ(on.quads[1].x, 100 + 9 + 72 + 2);
    EXPECT_FLOAT_EQ(on.quads[1].y, 50);
    EXPECT_FLOAT_EQ(on.quads[1].srcX, 10);
    EXPECT_FLOAT_EQ(on.quads[1].srcY, 20);
    EXPECT_FLOAT_EQ(on.quads[1].srcW, 14);
    EXPECT_FLOAT_EQ(on.quads[1].srcH, 18);
    // The next line one font size (not a unit) lower, at the start x.
    EXPECT_FLOAT_EQ(on.quads[2].x, 101);
    EXPECT_FLOAT_EQ(on.quads[2].y, 66);
    EXPECT_FLOAT_EQ(on.pen.x, 109);
    EXPECT_EQ(on.pen.y, 66);

    // Half advance off: "A" takes a whole unit.
    const Laid off = Run("A\t\x82\xA0\nA", 2, false, Mode::kDraw);
    ASSERT_EQ(off.quads.size(), 3u);
    EXPECT_FLOAT_EQ(off.quads[1].x, 100 + 18 + 72 + 2);
    EXPECT_FLOAT_EQ(off.pen.x, 118);
}

TEST_F(FontLayoutTest, FixedPitchAdvancesOfEveryKindOfCharacter) {
    Use(16);
    struct Case {
        const char* text;
        float penX;
        int32_t penY;
        size_t quads;
    };
    // Unit 18 (spacing 2), half advance on.
    const Case cases[] = {
        {" ", 109, 50, 0},         // half a unit, though the font has a glyph for the space
        {"\t", 172, 50, 0},        // four units
        {"\b", 82, 50, 0},         // one unit back
        {"Z", 118, 50, 0},         // no glyph: a unit, nothing drawn
        {"\x81\x40", 116, 50, 0},  // a glyph on no sheet: the font size, nothing drawn
        {"\xB1", 109, 50, 1},      // half-width katakana is single-byte: half a unit
        {"\x82\xA0", 118, 50, 1},  // double-byte: a unit
        {"\xFC\x4B", 118, 50, 1},  // the last code of the table
        {"\xFC\x4F", 118, 50, 0},  // beyond the table: no glyph
        {"A\r\nA", 109, 82, 2},    // CR and LF each start a line
        {"AA\rA", 109, 66, 3},     // CR alone returns to the start x
        {"", 100, 50, 0},
    };
    for (const Case& c : cases) {
        const Laid l = Run(c.text, 2, true, Mode::kDraw);
        EXPECT_FLOAT_EQ(l.pen.x, c.penX) << c.text;
        EXPECT_EQ(l.pen.y, c.penY) << c.text;
        EXPECT_EQ(l.quads.size(), c.quads) << c.text;
    }
}

TEST_F(FontLayoutTest, FractionalPenIsTruncatedOnlyWhereAQuadIsPlaced) {
    Use(16);
    // Unit 17: "A" advances 8.5, so the second "A" starts at 108.5 and is drawn from 108 + 1; after the
    // space the third starts at 125.5 and is drawn from 125 + 1.
    const Laid l = Run("AA A", 1, true, Mode::kDraw);
    ASSERT_EQ(l.quads.size(), 3u);
    EXPECT_FLOAT_EQ(l.quads[1].x, 109);
    EXPECT_FLOAT_EQ(l.quads[2].x, 126);
    EXPECT_FLOAT_EQ(l.pen.x, 134);
    // Negative spacing narrows the unit.
    EXPECT_FLOAT_EQ(Run("\x82\xA0\x82\xA0", -4, true, Mode::kDraw).pen.x, 124);
}

TEST_F(FontLayoutTest, MeasureStepsLinesByAUnitAndBlankGlyphsByAUnit) {
    Use(16);
    // "A\nA" with spacing 2: measured one line of 18 lower, drawn 16.
    const Laid measured = Run("A\nA", 2, true, Mode::kMeasure);
    EXPECT_TRUE(measured.quads.empty());
    EXPECT_FLOAT_EQ(measured.pen.x, 109);
    EXPECT_EQ(measured.pen.y, 68);
    EXPECT_EQ(Run("A\nA", 2, true, Mode::kDraw).pen.y, 66);
    EXPECT_FLOAT_EQ(Run("\x81\x40", 2, true, Mode::kMeasure).pen.x, 118);
    EXPECT_FLOAT_EQ(Run("\x81\x40", 2, true, Mode::kDraw).pen.x, 116);
    EXPECT_FLOAT_EQ(Run("A \x82\xA0\t", 2, true, Mode::kMeasure).pen.x,
                    Run("A \x82\xA0\t", 2, true, Mode::kDraw).pen.x);
}

TEST_F(FontLayoutTest, ProportionalAdvancesByCellWidthInWholeNumbers) {
    Use(15);
    // Spacing is ignored; half a font size is 7, not 7.5.
    const Laid l = Run("A Z\x82\xA0\xB1", 40, true, Mode::kDrawProportional);
    ASSERT_EQ(l.quads.size(), 3u);
    EXPECT_FLOAT_EQ(l.quads[0].x, 101);                  // one pixel right of the pen, no bearing
    EXPECT_FLOAT_EQ(l.quads[1].x, 100 + 9 + 7 + 7 + 1);  // "A" cell 8 + 1, space 7, no glyph 7
    EXPECT_FLOAT_EQ(l.quads[1].w, 14);
    EXPECT_FLOAT_EQ(l.quads[2].x, 123 + 15 + 1);  // "あ" cell 14 + 1
    EXPECT_FLOAT_EQ(l.pen.x, 123 + 15 + 9);
    struct Case {
        const char* text;
        float penX;
        int32_t penY;
    };
    const Case cases[] = {
        {"\t", 160, 50}, {"\b", 85, 50}, {"\x81\x40", 115, 50}, {"A\nA", 109, 65}, {"A\r\n", 100, 80},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Run(c.text, 40, true, Mode::kDrawProportional).pen.x, c.penX) << c.text;
        EXPECT_EQ(Run(c.text, 40, true, Mode::kDrawProportional).pen.y, c.penY) << c.text;
        EXPECT_FLOAT_EQ(Run(c.text, 40, true, Mode::kMeasureProportional).pen.x, c.penX) << c.text;
        EXPECT_EQ(Run(c.text, 40, true, Mode::kMeasureProportional).pen.y, c.penY) << c.text;
    }
    // The fixed-pitch space with the same font is half a unit: 8.5 with spacing 2.
    EXPECT_FLOAT_EQ(Run(" ", 2, true, Mode::kDraw).pen.x, 108.5f);
}

TEST_F(FontLayoutTest, WithoutSheetsTheGlyphsAreStillLaidOut) {
    // The atlas loaded without a sheet source has no textures; the layout does not care.
    Use(16);
    EXPECT_EQ(atlas->GetSheet(0), nullptr);
    EXPECT_EQ(Run("A\x82\xA0", 0, true, Mode::kDraw).quads.size(), 2u);
    // A null sink or text draws nothing and the pen stays.
    const FontLayout::Pen pen =
        FontLayout::Run(*atlas.p, nullptr, 5, 6, 0, true, Mode::kDraw, nullptr, nullptr);
    EXPECT_FLOAT_EQ(pen.x, 5);
    EXPECT_EQ(pen.y, 6);
}

TEST(FontLayout3D, LongestLineCountsBytesAndTabsAsFour) {
    EXPECT_EQ(FontLayout::MaxLineLength(""), 0u);
    EXPECT_EQ(FontLayout::MaxLineLength(nullptr), 0u);
    EXPECT_EQ(FontLayout::MaxLineLength("AB\n\x82\xA0\t"), 6u);
    EXPECT_EQ(FontLayout::MaxLineLength("ABCDE\r\nA"), 5u);
}

TEST(FontLayout3D, GlyphCentresAreCentredOnTheLongestLineAndScaledToTheHeight) {
    Held<TestAtlas> atlas(new TestAtlas);
    ASSERT_TRUE(atlas->Load(BuildLfd(FixtureFont(16))));
    std::vector<FontLayout::Quad3D> quads;
    auto sink = [](void* ctx, const FontLayout::Quad3D& q) {
        static_cast<std::vector<FontLayout::Quad3D>*>(ctx)->push_back(q);
    };
    // Height 32 on a 16-pixel font: k = 2. Longest line 3 bytes: the pen starts at -12, 8 up.
    FontLayout::Run3D(*atlas.p, "A\x82\xA0\nA", 32, false, sink, &quads);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[0].cx, (-12 + 1 + 4) * 2);
    EXPECT_FLOAT_EQ(quads[0].cy, (8 + 9) * 2);
    EXPECT_FLOAT_EQ(quads[0].w, 16);
    EXPECT_FLOAT_EQ(quads[0].h, 32);
    EXPECT_FLOAT_EQ(quads[1].cx, (-12 + 8 + 2 + 7) * 2);  // "A" advanced half the font size
    EXPECT_EQ(quads[1].sheet, 1u);
    EXPECT_FLOAT_EQ(quads[2].cx, quads[0].cx);
    EXPECT_FLOAT_EQ(quads[2].cy, (-8 + 9) * 2);  // one font size lower

    quads.clear();
    FontLayout::Run3D(*atlas.p, "AZ\x82\xA0", 16, true, sink, &quads);
    ASSERT_EQ(quads.size(), 2u);
    // Longest line 4: the pen starts at -16; "A" advances its cell + 1, "Z" (no glyph) half the size.
    EXPECT_FLOAT_EQ(quads[0].cx, -16 + 4);
    EXPECT_FLOAT_EQ(quads[0].cy, 8);
    EXPECT_FLOAT_EQ(quads[1].cx, -16 + 9 + 8 + 7);

    quads.clear();
    FontLayout::Run3D(*atlas.p, "A", 0, false, sink, &quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].w, 0);
}

}  // namespace
}  // namespace fonttest
