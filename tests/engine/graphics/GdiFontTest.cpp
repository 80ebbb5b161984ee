// Fonts drawn straight into pixels: the blitters of every target format, glyphs cut at the target's
// edges, the string layouts and measures, the font stack, the atlas a font sprite renders from a font,
// and a golden picture of text drawn into the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CFont.h"
#include "engine/graphics/CFontManager.h"
#include "engine/graphics/CFontSprite2D.h"
#include "engine/graphics/CFontSprite2DManager.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/CTextureManager.h"
#include "engine/graphics/VelaFont.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaTexture.h"
#include "platform/gpu/DeviceRuntime.h"
#include "platform/win/TextCodec.h"
#include "tests/engine/core/Vela3DFixture.h"
#include "tests/support/BackBuffer.h"
#include "tests/support/GoldenImage.h"

namespace fonttest {
namespace {

using namespace plat::gpu;

// Pixel size the font is created at; the tests derive from it a text height of 16, a half advance
// of 8 and an atlas cell of 18.
constexpr uint32_t kSize = 16;

// Each test calls Start itself rather than having SetUp do it, so a test can change the adapter's
// caps before the device and modules come up, as AFullSheetContinuesOnTheNext does.
class GdiFontTest : public vela3dtest::Vela3DFixture {
  protected:
    void SetUp() override {
        Vela3DFixture::SetUp();
        // Set before Start, so the device and back buffer that the golden-picture test reads are
        // created at 160 x 48.
        Vela::SetScreenInfo(160, 48, true);
    }
    // Modules start in dependency order (device, textures, fonts, sprites, font sprites) and
    // TearDown ends them in reverse.
    void Start() {
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela3D::Start(nullptr, true));
        ASSERT_TRUE(VelaTexture::Initialize());
        ASSERT_TRUE(VelaFont::Initialize());
        ASSERT_TRUE(VelaSprite::Initialize());
        ASSERT_TRUE(VelaFontSprite::Initialize());
        font = VelaFont::GetManager()->Create("IPAGothic", kSize, false, false);
        ASSERT_NE(font, nullptr);
    }
    // The font is released before its module ends; it stays null when a test never called Start or
    // Start failed before creating it.
    void TearDown() override {
        if (font) font->Release();
        VelaFontSprite::Uninitialize();
        VelaSprite::Uninitialize();
        VelaFont::Uninitialize();
        VelaTexture::Uninitialize();
        Vela3DFixture::TearDown();
    }
    // One mip level, usage 0, managed pool, in whatever format the test needs as a drawing target.
    CTexture* Target(uint32_t w, uint32_t h, uint32_t format) {
        return VelaTexture::GetManager()->CreateEx(w, h, 1, 0, format, kPoolManaged);
    }
    // The texture's level 0 as 32- or 16-bit values widened to 32.
    static std::vector<uint32_t> Texels(CTexture* t) {
        void* bits = nullptr;
        uint32_t pitch = 0, w = 0, h = 0, format = 0;
        // A null rectangle locks the whole level; the lock reports the pitch, size and format
        // needed to walk the bits.
        if (!t->Lock(nullptr, &bits, &pitch, &w, &h, &format)) {
            ADD_FAILURE() << "lock";
            return {};
        }
        // Only the two 32-bit formats are read 4 bytes a texel; every other format is read 2 bytes
        // a texel into a zeroed value.
        const bool wide = format == kFmtA8R8G8B8 || format == kFmtX8R8G8B8;
        std::vector<uint32_t> out;
        for (uint32_t y = 0; y < h; ++y) {
            // Rows are stepped by the reported pitch, not by width times texel size, since a row
            // may be padded.
            const auto* row = static_cast<const uint8_t*>(bits) + y * pitch;
            for (uint32_t x = 0; x < w; ++x) {
                uint32_t v = 0;
                std::memcpy(&v, row + x * (wide ? 4 : 2), wide ? 4 : 2);
                out.push_back(v);
            }
        }
        // The texture is unlocked before returning so later draws and checks such as IsLocked see
        // it free.
        t->Unlock();
        return out;
    }
    // Created by Start and released by TearDown.
    CFont* font = nullptr;
};

// A 4 x 2 glyph: ink at (0, 0), (2, 0) and (3, 1).
struct Bitmap {
    // One bit a pixel, most significant bit first, rows 4 bytes apart: 0xA0 is 1010 so row 0 has
    // ink at x 0 and 2; 0x10 is 0001 so row 1 has ink at x 3.
    uint8_t bits[8] = {0xA0, 0, 0, 0, 0x10, 0, 0, 0};
    // Fields read left, top, right, bottom, pitch in bytes, bits, so this is the 4 x 2 box with a
    // 4-byte pitch.
    CFont::BlitRect Rect() { return {0, 0, 4, 2, 4, bits}; }
};

TEST_F(GdiFontTest, OneBitBlittersWriteTheirFormatWhereThereIsInk) {
    Start();
    // Its alpha of 0x80 is not carried into any expected value below: each one-bit blitter writes
    // full alpha where there is ink.
    const uint32_t color = 0x80FF8040;  // alpha 0x80, red 0xFF, green 0x80, blue 0x40
    struct Case {
        const char* what;
        void (CFont::*blit)(const CFont::BlitRect&, const CFont::BlitRect&, uint32_t);
        uint16_t expected;
    };
    // Channels are cut to the format's width: R5G6B5 is red 0xFF >> 3 = 31, green 0x80 >> 2 = 32,
    // blue 0x40 >> 3 = 8; X1R5G5B5 sets the top bit with 31, 16, 8; A4R4G4B4 is 0xF, 0xF, 0x8,
    // 0x4.
    const Case cases16[] = {
        {"R5G6B5", &CFont::BlitR5G6B5, static_cast<uint16_t>(0xF8 << 8 | (0x80 >> 2) << 5 | 0x40 >> 3)},
        {"X1R5G5B5", &CFont::BlitX1R5G5B5, static_cast<uint16_t>(0x8000 | 31 << 10 | 16 << 5 | 8)},
        {"A4R4G4B4", &CFont::BlitA4R4G4B4, static_cast<uint16_t>(0xF000 | 0xF << 8 | 0x8 << 4 | 0x4)},
    };
    for (const Case& c : cases16) {
        Bitmap glyph;
        std::vector<uint16_t> pixels(6 * 3, 0x1234);
        // The box 1..5 by 1..3 in a 6 x 3 buffer with a 12-byte pitch, so ink at (0, 0), (2, 0),
        // (3, 1) lands at (1, 1), (3, 1), (4, 2).
        const CFont::BlitRect dest{1, 1, 5, 3, 12, pixels.data()};
        (font->*c.blit)(dest, glyph.Rect(), color);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool ink = (y == 1 && (x == 1 || x == 3)) || (y == 2 && x == 4);
                // Pixels without ink keep 0x1234, so a one-bit blitter leaves them untouched.
                EXPECT_EQ(pixels[y * 6 + x], ink ? c.expected : 0x1234) << c.what << " " << x << "," << y;
            }
        }
    }
    Bitmap glyph;
    std::vector<uint32_t> wide(4 * 2, 0x11223344);
    // A 4 x 2 target with a 16-byte pitch: ink goes to indices 0 and 2 of row 0 and index 7 (x 3
    // of row 1), with alpha forced to 0xFF.
    font->BlitA8R8G8B8({0, 0, 4, 2, 16, wide.data()}, glyph.Rect(), color);
    EXPECT_EQ(wide, (std::vector<uint32_t>{0xFFFF8040, 0x11223344, 0xFFFF8040, 0x11223344, 0x11223344, 0x11223344,
                                           0x11223344, 0xFFFF8040}));
}

// Grey glyphs carry a level per pixel; GreyAlpha turns it into an alpha, 64 giving 255 and
// anything above held there.
TEST_F(GdiFontTest, GreyBlittersWriteTheWholeBoxByTheLevelTable) {
    Start();
    EXPECT_EQ(CFont::GreyAlpha(0), 0);
    EXPECT_EQ(CFont::GreyAlpha(1), 3);
    EXPECT_EQ(CFont::GreyAlpha(2), 7);
    EXPECT_EQ(CFont::GreyAlpha(64), 255);
    EXPECT_EQ(CFont::GreyAlpha(200), 255);  // held to 64
    uint8_t levels[4] = {0, 1, 64, 99};
    const CFont::BlitRect source{0, 0, 4, 1, 4, levels};
    std::vector<uint32_t> wide(4, 0xDEADBEEF);
    // Every pixel of the box is overwritten, level 0 included, with the table's alpha and the
    // colour's red, green and blue; the colour's own alpha 0x12 is dropped.
    font->BlitGrayA8R8G8B8({0, 0, 4, 1, 16, wide.data()}, source, 0x12345678);
    EXPECT_EQ(wide, (std::vector<uint32_t>{0x00345678, 0x03345678, 0xFF345678, 0xFF345678}));
    std::vector<uint16_t> narrow(4, 0xBEEF);
    // Each channel keeps its top 4 bits: 0x34, 0x56, 0x78 become 3, 5, 7; alpha 3 becomes 0 and
    // 255 becomes F, so levels 0 and 1 give the same texel.
    font->BlitGrayA4R4G4B4({0, 0, 4, 1, 8, narrow.data()}, source, 0x12345678);
    EXPECT_EQ(narrow, (std::vector<uint16_t>{0x0357, 0x0357, 0xF357, 0xF357}));
}

TEST_F(GdiFontTest, AntialiasedDrawingIntoR5G6B5TakesTheOneBitPath) {
    Start();
    CTexture* sixteen = Target(32, 32, kFmtR5G6B5);
    ASSERT_NE(sixteen, nullptr);
    font->SetTarget(sixteen);
    font->BeginDraw(false);
    // R5G6B5 has no alpha, so the font reports no grey capability and antialiased drawing must
    // fall back to one bit.
    EXPECT_FALSE(font->IsGreyCapable());
    ASSERT_TRUE(font->DrawGlyphAntialias(2, 2, 0xFFFFFFFF, 'A'));
    font->EndDraw();
    const std::vector<uint32_t> antialiased = Texels(sixteen);
    // White in R5G6B5 is 0xFFFF; any other value would be a blended edge.
    EXPECT_TRUE(std::all_of(antialiased.begin(), antialiased.end(), [](uint32_t v) { return v == 0 || v == 0xFFFF; }));
    // More than ten ink texels, so an empty texture cannot pass.
    EXPECT_GT(std::count(antialiased.begin(), antialiased.end(), 0xFFFFu), 10);

    CTexture* plain = Target(32, 32, kFmtR5G6B5);
    font->SetTarget(plain);
    font->BeginDraw(false);
    ASSERT_TRUE(font->DrawGlyph(2, 2, 0xFFFFFFFF, 'A'));
    font->EndDraw();
    // The fallback gives exactly the texels of the plain one-bit draw.
    EXPECT_EQ(Texels(plain), antialiased);

    // On a 32-bit target the edges are grey.
    CTexture* wide = Target(32, 32, kFmtA8R8G8B8);
    font->SetTarget(wide);
    font->BeginDraw(false);
    EXPECT_TRUE(font->IsGreyCapable());
    ASSERT_TRUE(font->DrawGlyphAntialias(2, 2, 0xFFFFFFFF, 'A'));
    font->EndDraw();
    const std::vector<uint32_t> grey = Texels(wide);
    // At least one alpha strictly between 0 and 255 proves grey edges were written.
    EXPECT_TRUE(std::any_of(grey.begin(), grey.end(), [](uint32_t v) { return (v >> 24) > 0 && (v >> 24) < 255; }));
    // The target is detached before the three textures are released.
    font->SetTarget(nullptr);
    for (CTexture* t : {sixteen, plain, wide}) VelaTexture::Release(t);
}

TEST_F(GdiFontTest, GlyphsAreCutAtTheTargetsEdges) {
    Start();
    CTexture* whole = Target(32, 32, kFmtA8R8G8B8);
    CTexture* cut = Target(32, 32, kFmtA8R8G8B8);
    // BeginDraw comes before SetTarget here: the target may change within one drawing session.
    font->BeginDraw(false);
    font->SetTarget(whole);
    ASSERT_TRUE(font->DrawGlyph(0, 0, 0xFFFFFFFF, 0x82A0));  // あ
    font->SetTarget(cut);
    // Drawn at x 26 on a 32-wide target, only the glyph's first six columns fit.
    ASSERT_TRUE(font->DrawGlyph(26, 0, 0xFFFFFFFF, 0x82A0));
    ASSERT_TRUE(font->DrawGlyph(40, 0, 0xFFFFFFFF, 0x82A0));  // wholly outside: nothing
    ASSERT_TRUE(font->DrawGlyph(0, -40, 0xFFFFFFFF, 0x82A0));
    font->EndDraw();
    font->SetTarget(nullptr);
    // Clipped and wholly outside draws must not leave the target locked.
    EXPECT_FALSE(cut->IsLocked());
    const std::vector<uint32_t> a = Texels(whole), b = Texels(cut);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The cut target's columns 26..31 must equal the whole glyph's columns 0..5, and
            // everything left of 26 stays empty.
            const uint32_t expected = x >= 26 ? a[y * 32 + x - 26] : 0;
            EXPECT_EQ(b[y * 32 + x], expected) << x << "," << y;
        }
    }
    VelaTexture::Release(whole);
    VelaTexture::Release(cut);
}

TEST_F(GdiFontTest, StringAdvancesAndMeasures) {
    Start();
    CTexture* t = Target(256, 64, kFmtA8R8G8B8);
    font->SetTarget(t);
    font->BeginDraw(false);
    const int32_t h = font->GetTextMetrics().height;
    ASSERT_EQ(h, static_cast<int32_t>(kSize));
    int32_t aLeft = 0;
    uint32_t aWidth = 0;
    int32_t aRight = 0;
    font->GetGlyphMetrics('A', &aLeft, &aWidth, &aRight);
    struct Case {
        const char* text;
        int32_t plain, proportional, measured;
    };
    // Plain drawing advances h / 2 for a single byte, h for a double byte and 4 h for a tab;
    // proportional drawing uses the glyph's width and measuring adds its bearings; -1 marks a
    // result left unchecked.
    const Case cases[] = {
        {" ", h / 2, h / 2, h / 2},
        {"\t", 4 * h, 4 * h, 4 * h},
        {"\x81\x40", h, h, h},
        {"A", h / 2, static_cast<int32_t>(aWidth), aLeft + static_cast<int32_t>(aWidth) + aRight},
        {"\xFF\x0A", 0, 0, 0},
        {"A\nA", h / 2, static_cast<int32_t>(aWidth), aLeft + static_cast<int32_t>(aWidth) + aRight},
        {"\x82\xA0", h, -1, -1},
        {"\b", h / 2, -h, -h},
    };
    for (const Case& c : cases) {
        // The result is the advance, not the end position, so the start x of 10 is not in it.
        EXPECT_EQ(font->DrawString(10, 0, 0xFFFFFFFF, c.text), c.plain) << c.text;
        if (c.proportional != -1) {
            EXPECT_EQ(font->DrawStringProportional(10, 0, 0xFFFFFFFF, c.text), c.proportional) << c.text;
        }
        if (c.measured != -1) {
            EXPECT_EQ(font->MeasureString(c.text), c.measured) << c.text;
        }
    }
    // A line break returns to x and goes one text height down: the second "A" lies on the next line.
    font->EndDraw();
    font->SetTarget(nullptr);
    VelaTexture::Release(t);
    // A fresh target, so ink from the strings above cannot be counted.
    CTexture* lines = Target(64, 64, kFmtA8R8G8B8);
    font->SetTarget(lines);
    font->BeginDraw(false);
    font->DrawString(0, 0, 0xFFFFFFFF, "\nA");
    font->EndDraw();
    font->SetTarget(nullptr);
    const std::vector<uint32_t> px = Texels(lines);
    // Starts past the last row, so a target with no ink fails the bounds below.
    int top = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (px[y * 64 + x]) {
                top = std::min(top, y);
            }
    // The first ink row lies in [h, 2 h): the break moved down exactly one text height.
    EXPECT_GE(top, h);
    EXPECT_LT(top, 2 * h);
    VelaTexture::Release(lines);
}

TEST_F(GdiFontTest, TheStackHoldsSixteenFonts) {
    Start();
    CFontManager* m = VelaFont::GetManager();
    // Nothing pushed: no glyph drawn, and no width a caller's pen would move by.
    EXPECT_FALSE(m->DrawGlyph(0, 0, 0, 'A'));
    EXPECT_FALSE(m->DrawGlyphAntialias(0, 0, 0, 'A'));
    EXPECT_EQ(m->DrawString(0, 0, 0, "A"), 0);
    EXPECT_EQ(m->DrawStringAntialias(0, 0, 0, "A"), 0);
    EXPECT_EQ(m->DrawStringProportional(0, 0, 0, "A"), 0);
    EXPECT_EQ(m->DrawStringProportionalAntialias(0, 0, 0, "A"), 0);
    // Popping an empty stack leaves the depth at 0.
    m->Pop();  // empty: nothing
    EXPECT_EQ(m->Depth(), 0);
    // Sixteen pushes of the same font succeed; the seventeenth is refused and changes nothing.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(m->Push(font, false));
    EXPECT_FALSE(m->Push(font, false));
    EXPECT_EQ(m->Depth(), 16);
    // Each push takes a reference: the fixture's one plus sixteen gives 17.
    EXPECT_EQ(font->GetReferenceCount(), 17u);
    EXPECT_TRUE(font->IsDrawing());
    CTexture* t = Target(32, 32, kFmtA8R8G8B8);
    font->SetTarget(t);
    EXPECT_TRUE(m->DrawGlyph(0, 0, 0xFFFFFFFF, 'A'));
    // The manager draws with the top font: a space advances kSize / 2 = 8.
    EXPECT_EQ(m->DrawString(0, 0, 0xFFFFFFFF, " "), static_cast<int32_t>(kSize / 2));
    font->SetTarget(nullptr);
    VelaTexture::Release(t);
    // Popping all sixteen gives the references back and ends the font's drawing state.
    for (int i = 0; i < 16; ++i) m->Pop();
    EXPECT_EQ(m->Depth(), 0);
    EXPECT_EQ(font->GetReferenceCount(), 1u);
    EXPECT_FALSE(font->IsDrawing());
}

TEST_F(GdiFontTest, AtlasRecordsForAMixedString) {
    Start();
    // "AあA": "A" once, then あ after it on the same row.
    CFontSprite2D* sprite = VelaFontSprite::GetManager()->Create("A\x82\xA0" "A", 64, font, false, true);
    ASSERT_NE(sprite, nullptr);
    // The repeated "A" is stored once, so the string's three characters give two glyphs.
    EXPECT_EQ(sprite->GetSheetCount(), 1u);
    EXPECT_EQ(sprite->GetGlyphCount(), 2u);
    // Each cell is one pixel wider than the glyph on every side: 16 + 2 = 18.
    const uint32_t cell = kSize + 2;
    // 4 bytes of cells of 18: the smallest square power of two holding 4 x 18 x 18 is 64.
    EXPECT_EQ(sprite->GetSheetWidth(), 64u);
    const LfdGlyph* a = sprite->FindGlyph('A');
    const LfdGlyph* hira = sprite->FindGlyph(0x82A0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(hira, nullptr);
    EXPECT_EQ(a->sheet, 0);
    EXPECT_EQ(a->x1, 0);
    EXPECT_EQ(a->y1, 0);
    EXPECT_EQ(a->y2, cell);
    EXPECT_EQ(a->x2 - a->x1, a->cellWidth);
    int32_t left = 0, right = 0;
    // The cell's width is the width GetGlyphMetrics returns plus the two border pixels.
    EXPECT_EQ(a->cellWidth, font->GetGlyphMetrics('A', &left, nullptr, &right) + 2);
    EXPECT_EQ(a->leftBearing, static_cast<uint8_t>(left));
    // "あ" starts where "A" ends, on the same row.
    EXPECT_EQ(hira->x1, a->x2);
    EXPECT_EQ(hira->y1, 0);
    EXPECT_EQ(sprite->FindGlyph('B'), nullptr);
    // The glyph is drawn white inside its cell, one pixel in.
    const std::vector<uint32_t> sheet = Texels(sprite->GetSheet(0));
    bool inkInCell = false, inkOutside = false;
    for (uint32_t y = 0; y < 64; ++y) {
        for (uint32_t x = 0; x < 64; ++x) {
            const bool ink = (sheet[y * 64 + x] >> 24) != 0;
            // Strict bounds leave out each cell's border, so ink on the border counts as outside.
            const bool inA = x > a->x1 && x < a->x2 && y > a->y1 && y < a->y2;
            const bool inHira = x > hira->x1 && x < hira->x2 && y > hira->y1 && y < hira->y2;
            if (ink && (inA || inHira)) inkInCell = true;
            if (ink && !inA && !inHira) inkOutside = true;
            if (ink) {
                EXPECT_EQ(sheet[y * 64 + x] & 0xFFFFFF, 0xFFFFFFu);
            }
        }
    }
    EXPECT_TRUE(inkInCell);
    EXPECT_FALSE(inkOutside);
    // Rebuilt for another text with the same font.
    ASSERT_TRUE(sprite->Rebuild("B", 64));
    EXPECT_EQ(sprite->GetGlyphCount(), 1u);
    EXPECT_EQ(sprite->FindGlyph('A'), nullptr);
    EXPECT_NE(sprite->FindGlyph('B'), nullptr);
    // The font sprite holds one reference to the font while it lives, returned by its release.
    EXPECT_EQ(font->GetReferenceCount(), 2u);
    VelaFontSprite::Release(sprite);
    EXPECT_EQ(font->GetReferenceCount(), 1u);
}

TEST_F(GdiFontTest, AFullSheetContinuesOnTheNext) {
    // The caps are capped at 32 before Start so every sheet the atlas builds is at most 32 x 32.
    AdapterConfig cfg = DeviceRuntime::DefaultAdapter();
    cfg.halCaps.maxTextureWidth = 32;
    cfg.halCaps.maxTextureHeight = 32;
    DeviceRuntime::SetAdapterConfig(cfg);
    Start();
    // Cells of 18 on 32 x 32 sheets: one row a sheet, one or two glyphs a row.
    CFontSprite2D* sprite = VelaFontSprite::GetManager()->Create("ABCDEFGH", 16, font, false, false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GE(sprite->GetSheetCount(), 3u);
    EXPECT_EQ(sprite->GetGlyphCount(), 8u);
    EXPECT_EQ(sprite->FindGlyph('A')->sheet, 0);
    // "H" starts a row at the top of the last sheet, so filling a sheet moves on to a new one.
    EXPECT_EQ(sprite->FindGlyph('H')->sheet, sprite->GetSheetCount() - 1);
    EXPECT_EQ(sprite->FindGlyph('H')->y1, 0);
    VelaFontSprite::Release(sprite);
    // 63 kanji, one or two a sheet: the 32nd sheet fails the build.
    std::string many;
    // Lead byte 0x88 with trail bytes 0x9F through 0xDD: 63 distinct double-byte codes.
    for (int i = 0; i < 63; ++i) {
        many += '\x88';
        many += static_cast<char>(0x9F + i);
    }
    EXPECT_EQ(VelaFontSprite::GetManager()->Create(many.c_str(), 16, font, false, false), nullptr);
}

TEST_F(GdiFontTest, TextDrawnIntoTheBackBufferMatchesItsPicture) {
    Start();
    // Opaque black, so the background reads 0 once alpha is masked off.
    ASSERT_TRUE(Vela3D::Clear(kClearTarget, 0xFF000000u, 1.0f, 0));
    // No target texture: the font draws into the back buffer.
    font->SetTarget(nullptr);
    font->BeginDraw(false);
    // The strings are converted from UTF-8 because the font takes Shift-JIS bytes.
    font->DrawString(4, 4, 0xFFFFFFFF, plat::text::Utf8ToSjis("Nuriha ぬりは").c_str());
    font->DrawString(4, 24, 0xFFFFD040, plat::text::Utf8ToSjis("日本語 123").c_str());
    font->EndDraw();
    const plat::png::ArgbImage frame = testsupport::BackBufferColours();
    // 1-bit glyphs: every pixel is the background or one of the two colours.
    for (uint32_t p : frame.pixels) EXPECT_TRUE(p == 0 || p == 0xFFFFFF || p == 0xFFD040) << std::hex << p;
    // The ink against the stored ink, each within one pixel of the other (a FreeType of another
    // version may move an edge).
    const testsupport::GoldenImage golden("tests/engine/graphics/data/gdi_text.png");
    plat::png::ArgbImage stored;
    ASSERT_TRUE(golden.Load(frame, &stored));
    ASSERT_EQ(stored.width, frame.width);
    ASSERT_EQ(stored.height, frame.height);
    // True when the colour appears in the 3 x 3 neighbourhood of (x, y), ignoring alpha and points
    // off the image.
    auto near = [](const plat::png::ArgbImage& image, uint32_t colour, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < static_cast<int>(image.width) && ny < static_cast<int>(image.height) &&
                    (image.pixels[static_cast<size_t>(ny) * image.width + static_cast<size_t>(nx)] & 0xFFFFFF) == colour)
                    return true;
            }
        return false;
    };
    int unmatched = 0, ink = 0;
    for (int y = 0; y < static_cast<int>(frame.height); ++y) {
        for (int x = 0; x < static_cast<int>(frame.width); ++x) {
            // Alpha is masked off, so only colour is compared.
            const uint32_t a = frame.pixels[static_cast<size_t>(y) * frame.width + static_cast<size_t>(x)] & 0xFFFFFF;
            const uint32_t b = stored.pixels[static_cast<size_t>(y) * stored.width + static_cast<size_t>(x)] & 0xFFFFFF;
            ink += a != 0;
            // Checked both ways: ink the frame has but the picture lacks, and ink the picture has
            // but the frame lacks.
            if (a != 0 && !near(stored, a, x, y)) ++unmatched;
            if (b != 0 && !near(frame, b, x, y)) ++unmatched;
        }
    }
    // More than 200 ink pixels, so an empty frame against an empty picture cannot pass.
    EXPECT_GT(ink, 200);
    // On a mismatch the frame is written out so it can be compared with the stored picture.
    if (unmatched) golden.WriteActual(frame);
    EXPECT_EQ(unmatched, 0) << "ink differs from " << golden.Path();
}

}  // namespace
}  // namespace fonttest
