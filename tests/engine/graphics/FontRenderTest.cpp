// Text drawn end to end: the font tool renders a Japanese gothic into LFD font data and TGA sheets, the
// engine loads them as the game loads its fonts, lays out a mixed Japanese and ASCII string and draws
// it through its sheet sprites, the device and the rasterizer; the frame is compared pixel for pixel
// with the stored picture. A mismatch leaves the frame beside the test as "font_text_actual.png".
// NURIHA_UPDATE_GOLDEN=1 rewrites the expected picture (look at it before committing it: the text
// must be readable).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "engine/graphics/CFontSprite2D.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaTexture.h"
#include "tests/engine/core/Vela3DFixture.h"
#include "tests/support/BackBuffer.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PackFixture.h"
#include "tests/support/RunProgram.h"

namespace fonttest {
namespace {

constexpr uint32_t kBackground = 0x5A5A78u;  // the game's clear colour
constexpr int32_t kW = 160, kH = 56;

// "ぬりは Nuriha" over "日本語 ｱｲｳ 123" in Shift-JIS.
constexpr const char* kLine1 = "\x82\xCA\x82\xE8\x82\xCD Nuriha";
constexpr const char* kText = "\x82\xCA\x82\xE8\x82\xCD Nuriha\n\x93\xFA\x96\x7B\x8C\xEA \xB1\xB2\xB3 123";

class FontRenderTest : public vela3dtest::Vela3DFixture {
  protected:
    void SetUp() override {
        Vela3DFixture::SetUp();
        Vela::SetScreenInfo(kW, kH, true);
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela3D::Start(nullptr, true));
        ASSERT_TRUE(VelaTexture::Initialize());
        ASSERT_TRUE(VelaSprite::Initialize());
        ASSERT_TRUE(VelaFontSprite::Initialize());
        ASSERT_TRUE(VelaFile::Initialize());
        VelaFile::SetPackFile(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str());
    }
    void TearDown() override {
        VelaFontSprite::Uninitialize();
        VelaSprite::Uninitialize();
        VelaTexture::Uninitialize();
        VelaFile::Uninitialize();
        Vela3DFixture::TearDown();
    }
    // The back buffer's colours (alpha dropped).
    std::vector<uint32_t> Frame() {
        plat::png::ArgbImage frame = testsupport::BackBufferColours();
        EXPECT_EQ(frame.width, static_cast<uint32_t>(kW));
        EXPECT_EQ(frame.height, static_cast<uint32_t>(kH));
        return frame.pixels;
    }

    testsupport::TempFolder dir;
};

TEST_F(FontRenderTest, MixedJapaneseAndAsciiTextLooksAsExpected) {
    const testsupport::RunResult made = testsupport::RunProgram(
        "fonttool", {"--size", "16", "--out", dir / "data2", "--name", "font", "--charset", "all"}, {});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    // As the game loads its fonts.
    CFontSprite2D* font = VelaFontSprite::CreateFromFile("font.lfd", ".tga", 1, 1024, false, 14);
    ASSERT_NE(font, nullptr);

    // The game's render state for its pictures, point-sampled so that texels land on whole pixels.
    Vela3D::SetAlphaTestEnable(true);
    Vela3D::SetFilterEnable(false);
    Vela3D::SetZBufferEnable(false);
    VelaFontSprite::Begin(font, 0);
    VelaFontSprite::DrawString(font, kText, 4, 4, 32767, 0xFFFFFFFFu);
    font->DrawStringProportional("Nuriha", 100, 40, 32767, 0xFFFFD040u);
    VelaFontSprite::End(font);
    ASSERT_TRUE(Vela3D::Clear(plat::gpu::kClearTarget, 0xFF000000u | kBackground, 1.0f, 0));
    ASSERT_TRUE(Vela3D::BeginScene());
    Vela3D::SetBlendingType(1);
    VelaFontSprite::Rendering(font);
    Vela3D::EndScene();
    const std::vector<uint32_t> px = Frame();

    // What follows from the layout alone: each character's ink lies in its advance box (full-width
    // 16 pixels, half-width 8, lines 16 apart) but for a pixel or two of overhang, the spaces stay
    // empty, nothing lies outside the text.
    auto inkIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += px[static_cast<size_t>(y) * kW + x] != kBackground;
        return n;
    };
    struct Box {
        int x, y, w;
        bool ink;
        const char* what;
    };
    const Box boxes[] = {
        {4, 4, 16, true, "ぬ"},          {20, 4, 16, true, "り"},
        {36, 4, 16, true, "は"},         {53, 4, 6, false, "space"},
        {60, 4, 8, true, "N"},           {100, 4, 8, true, "a"},
        {110, 4, 50, false, "line end"}, {4, 20, 16, true, "日"},
        {36, 20, 16, true, "語"},        {53, 20, 6, false, "space"},
        {60, 20, 8, true, "ｱ"},          {76, 20, 8, true, "ｳ"},
        {86, 20, 5, false, "space"},     {92, 20, 8, true, "1"},
        {108, 20, 8, true, "3"},         {118, 20, 42, false, "line end"},
        {0, 0, 4, false, "left margin"}, {100, 40, 60, true, "proportional"},
        {4, 40, 92, false, "below"},
    };
    for (const Box& b : boxes) {
        const int n = inkIn(b.x, b.y, b.x + b.w, b.y + 16);
        if (b.ink)
            EXPECT_GT(n, 4) << b.what;
        else
            EXPECT_EQ(n, 0) << b.what;
    }
    // The proportional line is in its colour (some pixel fully covered keeps it exactly).
    bool tinted = false;
    for (int y = 40; y < kH; ++y)
        for (int x = 100; x < kW; ++x) tinted = tinted || px[static_cast<size_t>(y) * kW + x] == 0xFFD040u;
    EXPECT_TRUE(tinted);
    int32_t end[2] = {};
    font->MeasureString(end, kLine1, 4, 4);
    EXPECT_EQ(end[0], 4 + 3 * 16 + 8 + 6 * 8);

    EXPECT_TRUE(testsupport::GoldenImage("tests/engine/graphics/data/font_text.png").Matches({kW, kH, px}));

    VelaFontSprite::Release(font);
}

}  // namespace
}  // namespace fonttest
