// The font sprites on the engine's modules: made from LFD font data with their sheet sprites, text
// queued as quads on the sprite of each glyph's sheet, single characters, measuring, the world-space
// font sprite, and the module functions with their null and shutdown cases.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/runtime/VelaRun.h"
#include "engine/core/CStyle.h"
#include "engine/graphics/CFontSprite2D.h"
#include "engine/graphics/CFontSprite2DManager.h"
#include "engine/graphics/CFontSprite3D.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/CSprite2DManager.h"
#include "engine/graphics/CSprite3D.h"
#include "engine/graphics/CSprite3DManager.h"
#include "engine/graphics/CTextureManager.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaFontSprite3D.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaSprite3D.h"
#include "platform/gpu/DeviceVertexBuffer.h"
#include "platform/win/Clock.h"
#include "platform/win/Window.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/graphics/LfdTestData.h"

namespace fonttest {
namespace {

constexpr float kMid = 32767.0f / 65535.0f;

template <class Vertex, class Batch>
std::vector<Vertex> Queued(Batch* b) {
    if (!b) return {};
    b->End();
    if (!b->GetVertexBuffer()) return {};
    std::vector<Vertex> out(b->GetStoredVertexCount());
    for (size_t i = 0; i < out.size(); ++i) {
        Vertex v{};
        std::memcpy(&v, b->GetVertexBuffer()->Data() + i * b->GetVertexSize(), b->GetVertexSize());
        out[i] = v;
    }
    return out;
}

class FontSpriteTest : public graphicstest::GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        Start();
        ASSERT_TRUE(VelaSprite::Initialize());
        ASSERT_TRUE(VelaSprite3D::Initialize());
        ASSERT_TRUE(VelaFontSprite::Initialize());
        ASSERT_TRUE(VelaFontSprite3D::Initialize());
        // The fixture font on two sheet images of 64 x 64 pixels.
        WriteFile("fix.lfd", BuildLfd(FixtureFont()));
        WriteFile("fix_0.tga", testsupport::BuildTga(64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFF), {}));
        WriteFile("fix_1.tga", testsupport::BuildTga(64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFF), {}));
    }
    void TearDown() override {
        VelaFontSprite3D::Uninitialize();
        VelaFontSprite::Uninitialize();
        VelaSprite3D::Uninitialize();
        VelaSprite::Uninitialize();
        GraphicsFixture::TearDown();
    }
    // What the game does: file, ".tga", 1, 1024 vertices, no sorting, format kind 14.
    CFontSprite2D* Load(const char* name = "fix.lfd") {
        return VelaFontSprite::CreateFromFile(name, ".tga", 1, 1024, false, 14);
    }
    static std::vector<PrimitiveVertex2D> Q(CFontSprite2D* f, uint32_t sheet) {
        return Queued<PrimitiveVertex2D>(f->GetSprite(sheet));
    }
};

TEST_F(FontSpriteTest, EverySheetGetsASpriteWithTheSheetOnItsFirstStage) {
    CFontSprite2D* f = Load();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GetSheetCount(), 2u);
    for (uint32_t s = 0; s < 2; ++s) {
        CSprite2D* sprite = f->GetSprite(s);
        ASSERT_NE(sprite, nullptr) << s;
        ASSERT_NE(f->GetSheet(s), nullptr) << s;
        EXPECT_EQ(sprite->GetTexture(0), f->GetSheet(s)) << s;
        EXPECT_EQ(sprite->GetStageCount(), 1u);
        EXPECT_EQ(sprite->GetCapacity(), 1024u);
        EXPECT_FALSE(sprite->IsSorted());
    }
    EXPECT_EQ(f->GetSprite(2), nullptr);
    EXPECT_FALSE(f->IsSorted());
    EXPECT_TRUE(f->HasHalfAdvance());
    EXPECT_EQ(VelaFontSprite::GetManager()->GetCount(), 1u);
    EXPECT_EQ(VelaSprite::GetManager()->GetCount(), 2u);

    // Releasing the font sprite releases its sprites and, with them, its sheets.
    VelaFontSprite::Release(f);
    EXPECT_EQ(VelaFontSprite::GetManager()->GetCount(), 0u);
    EXPECT_EQ(VelaSprite::GetManager()->GetCount(), 0u);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

TEST_F(FontSpriteTest, FontDataThatCannotBeUsedGivesNoFontSpriteAndLeavesNothingBehind) {
    std::vector<uint8_t> bad = BuildLfd(FixtureFont());
    bad[5] = 40;  // sheets
    WriteFile("bad.lfd", bad);
    EXPECT_EQ(Load("missing.lfd"), nullptr);
    EXPECT_EQ(Load("bad.lfd"), nullptr);
    EXPECT_EQ(VelaFontSprite::GetManager()->GetCount(), 0u);
    EXPECT_EQ(VelaSprite::GetManager()->GetCount(), 0u);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

TEST_F(FontSpriteTest, DrawStringQueuesEachGlyphOnItsSheetsSprite) {
    CFontSprite2D* f = Load();
    ASSERT_NE(f, nullptr);
    VelaFontSprite::Begin(f, 2);
    VelaFontSprite::DrawString(f, "A\t\x82\xA0\nZA", 100, 50, 32767, 0x80112233u);
    const std::vector<PrimitiveVertex2D> s0 = Q(f, 0);
    const std::vector<PrimitiveVertex2D> s1 = Q(f, 1);
    ASSERT_EQ(s0.size(), 12u);  // both "A"
    ASSERT_EQ(s1.size(), 6u);   // "あ"
    // First "A": destination (101, 50, 8, 18) shifted half a pixel onto the grid; its cell (0, 0, 8, 18)
    // of the 64-pixel sheet as texture coordinates; the depth and colour given.
    EXPECT_FLOAT_EQ(s0[0].x, 100.5f);
    EXPECT_FLOAT_EQ(s0[0].y, 49.5f);
    EXPECT_FLOAT_EQ(s0[2].x, 108.5f);
    EXPECT_FLOAT_EQ(s0[2].y, 67.5f);
    EXPECT_FLOAT_EQ(s0[0].uv[0][0], 0.0f);
    EXPECT_FLOAT_EQ(s0[2].uv[0][0], 8.0f / 64);
    EXPECT_FLOAT_EQ(s0[2].uv[0][1], 18.0f / 64);
    EXPECT_FLOAT_EQ(s0[0].z, kMid);
    EXPECT_EQ(s0[0].color, 0x80112233u);
    // "あ" at 100 + 9 + 72 + 2 on sheet 1.
    EXPECT_FLOAT_EQ(s1[0].x, 182.5f);
    EXPECT_FLOAT_EQ(s1[0].uv[0][0], 10.0f / 64);
    EXPECT_FLOAT_EQ(s1[0].uv[0][1], 20.0f / 64);
    // Second line: "Z" has no glyph and advances a unit; "A" follows 16 pixels lower.
    EXPECT_FLOAT_EQ(s0[6].x, 100 + 18 + 1 - 0.5f);
    EXPECT_FLOAT_EQ(s0[6].y, 66 - 0.5f);

    // A new frame starts empty; Rendering draws each sheet's batch.
    VelaFontSprite::Begin(f, 0);
    EXPECT_TRUE(Q(f, 0).empty());
    VelaFontSprite::DrawString(f, "\x82\xA0", 0, 0, 32767, 0xFFFFFFFF);
    VelaFontSprite::End(f);
    const uint32_t before = Counts().draw;
    ASSERT_EQ(Dev()->BeginScene(), plat::gpu::kOk);
    VelaFontSprite::Rendering(f);
    Dev()->EndScene();
    EXPECT_EQ(Counts().draw, before + 1);  // sheet 0 queued nothing
    VelaFontSprite::Release(f);
}

// A font's sheets wait to be decoded until text drawn from them is rendered: a frame whose text uses
// one sheet decodes that sheet only, and what it draws is the sheet's picture.
TEST_F(FontSpriteTest, OnlyTheSheetsOfRenderedTextAreDecoded) {
    std::vector<uint32_t> second(64 * 64, 0xFF00FF00u);
    WriteFile("fix_1.tga", testsupport::BuildTga(64, 64, second, {}));
    const size_t bytesBefore = Dev()->TextureBytes();
    CFontSprite2D* f = Load();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->GetSheetCount(), 2u);
    EXPECT_TRUE(f->GetSheet(0)->IsDecodePending());
    EXPECT_TRUE(f->GetSheet(1)->IsDecodePending());
    EXPECT_EQ(Dev()->TextureBytes(), bytesBefore);

    // Queued and rendered: "あ" lies on sheet 1; sheet 0's sprite is empty this frame.
    VelaFontSprite::Begin(f, 0);
    VelaFontSprite::DrawString(f, "\x82\xA0", 0, 0, 32767, 0xFFFFFFFF);
    VelaFontSprite::End(f);
    ASSERT_EQ(Dev()->BeginScene(), plat::gpu::kOk);
    VelaFontSprite::Rendering(f);
    Dev()->EndScene();
    EXPECT_TRUE(f->GetSheet(0)->IsDecodePending());
    EXPECT_FALSE(f->GetSheet(1)->IsDecodePending());
    EXPECT_EQ(Dev()->TextureBytes(), bytesBefore + size_t{64} * 64 * 4);
    EXPECT_EQ(graphicstest::GraphicsFixture::Pixels(f->GetSheet(1)), second);
    VelaFontSprite::Release(f);
}

TEST_F(FontSpriteTest, ProportionalStringsAndMeasuring) {
    CFontSprite2D* f = Load();
    ASSERT_NE(f, nullptr);
    f->Begin(2);
    f->DrawStringProportional("A A", 10, 20, 32767, 0xFFFFFFFF);
    const std::vector<PrimitiveVertex2D> s0 = Q(f, 0);
    ASSERT_EQ(s0.size(), 12u);
    EXPECT_FLOAT_EQ(s0[0].x, 10.5f);
    EXPECT_FLOAT_EQ(s0[6].x, 10 + 9 + 8 + 1 - 0.5f);

    int32_t end[2] = {};
    f->MeasureString(end, "A\nA", 100, 50);
    EXPECT_EQ(end[0], 109);
    EXPECT_EQ(end[1], 68);
    f->Begin(1);
    f->MeasureString(end, "A", 100, 50);  // 108.5, truncated
    EXPECT_EQ(end[0], 108);
    f->MeasureStringProportional(end, "A\nA", 100, 50);
    EXPECT_EQ(end[0], 109);
    EXPECT_EQ(end[1], 66);
    f->DisableHalfAdvance();
    f->MeasureString(end, "A", 0, 0);
    EXPECT_EQ(end[0], 17);
    VelaFontSprite::Release(f);
}

TEST_F(FontSpriteTest, SingleCharactersGoIntoTheCallersRectangle) {
    CFontSprite2D* f = Load();
    ASSERT_NE(f, nullptr);
    f->Begin(0);
    const SpriteRect dst{200, 100, 32, 36};
    EXPECT_EQ(f->DrawChar("\x82\xA0xyz", &dst, 32767, 0xFFFFFFFF), 2u);
    EXPECT_EQ(f->DrawChar("A", &dst, 32767, 0xFFFFFFFF), 1u);
    EXPECT_EQ(f->DrawChar("Z", &dst, 32767, 0xFFFFFFFF), 0u);
    EXPECT_EQ(f->DrawChar("\x81\x40", &dst, 32767, 0xFFFFFFFF), 2u);  // blank: counted, not drawn
    EXPECT_EQ(f->DrawCharRotate("\x82\xA0", &dst, 32767, 0xFFFFFFFF, 16384), 2u);
    EXPECT_EQ(f->DrawCharRotateXYZ("\x82\xA0", &dst, 32767, 0xFFFFFFFF, 0, 0, 0), 2u);
    const std::vector<PrimitiveVertex2D> s1 = Q(f, 1);
    ASSERT_EQ(s1.size(), 18u);
    EXPECT_FLOAT_EQ(s1[0].x, 199.5f);
    EXPECT_FLOAT_EQ(s1[2].x, 231.5f);
    EXPECT_FLOAT_EQ(s1[2].y, 135.5f);
    EXPECT_FLOAT_EQ(s1[2].uv[0][0], 24.0f / 64);
    // A quarter turn clockwise about the centre (216, 118): the top-left corner goes to the top right.
    EXPECT_NEAR(s1[6].x, 216 + 18 - 0.5f, 1e-3f);
    EXPECT_NEAR(s1[6].y, 118 - 16 - 0.5f, 1e-3f);
    // No turn at all: the plain rectangle.
    EXPECT_NEAR(s1[12].x, 199.5f, 1e-3f);
    EXPECT_NEAR(s1[14].y, 135.5f, 1e-3f);
    EXPECT_EQ(Q(f, 0).size(), 6u);
    VelaFontSprite::Release(f);
}

TEST_F(FontSpriteTest, WithoutSheetSourceTheSpritesDrawUntextured) {
    CFontSprite2DManager* m = VelaFontSprite::GetManager();
    CFontSprite2D* f = m->CreateFromFile("fix.lfd", nullptr, 60, true, 14);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->GetSprite(1), nullptr);
    EXPECT_EQ(f->GetSprite(1)->GetTexture(0), nullptr);
    EXPECT_TRUE(f->IsSorted());
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
    f->Begin(0);
    f->DrawString("\x82\xA0", 0, 0, 32767, 0xFFFFFFFF);
    const std::vector<PrimitiveVertex2D> s1 = Q(f, 1);
    ASSERT_EQ(s1.size(), 6u);
    EXPECT_EQ(s1[2].uv[0][0], 0.0f);
    VelaFontSprite::Release(f);
}

TEST_F(FontSpriteTest, ModuleFunctionsIgnoreANullFontSpriteAndAnEndedManager) {
    uint32_t width = 7;
    EXPECT_EQ(VelaFontSprite::GetGlyph(nullptr, "A", nullptr, &width, nullptr), 0u);
    EXPECT_EQ(width, 7u);
    VelaFontSprite::Begin(nullptr, 0);
    VelaFontSprite::DrawString(nullptr, "A", 0, 0, 0, 0);
    VelaFontSprite::End(nullptr);
    VelaFontSprite::Rendering(nullptr);
    VelaFontSprite::Release(nullptr);

    CFontSprite2D* f = Load();
    ASSERT_NE(f, nullptr);
    uint32_t left = 0, right = 9;
    EXPECT_EQ(VelaFontSprite::GetGlyph(f, "\x82\xA0", &left, &width, &right), 1u);
    EXPECT_EQ(left, 2u);
    EXPECT_EQ(width, 14u);
    EXPECT_EQ(right, 0u);
    EXPECT_EQ(VelaFontSprite::GetGlyph(f, "Z", &left, &width, &right), 0u);

    // The manager's end releases what it still lists; a release afterwards does nothing.
    f->AddRef();
    VelaFontSprite::Uninitialize();
    EXPECT_EQ(f->GetReferenceCount(), 1u);
    VelaFontSprite::Release(f);
    EXPECT_EQ(f->GetReferenceCount(), 1u);
    f->Release();
    EXPECT_EQ(VelaFontSprite::CreateFromFile("fix.lfd", ".tga", 1, 1024, false, 14), nullptr);
}

TEST_F(FontSpriteTest, WorldSpaceTextIsPlacedByTheStyleTurnedHalfATurn) {
    CFontSprite3D* f = VelaFontSprite3D::CreateFromFile("fix.lfd", ".tga", 600, 14);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->GetSprite(0), nullptr);
    EXPECT_EQ(f->GetSprite(0)->GetTexture(0), f->GetSheet(0));
    EXPECT_EQ(f->GetMaxLineLength("AB\n\x82\xA0\t"), 6u);
    CStyle style;
    style.SetPosition(10, 20, 30);
    style.TransformUpdate();
    f->Begin();
    // Height 32 on the 16-pixel font: "A" is centred at (-14, 34) in the text's plane, 16 x 32.
    f->DrawString("A\x82\xA0\nA", &style, 32, 0xFF00FF00u);
    const std::vector<PrimitiveVertex3D> s0 = Queued<PrimitiveVertex3D>(f->GetSprite(0));
    ASSERT_EQ(s0.size(), 12u);
    // Half a turn about y mirrors x (and z): the first corner, offset (8, 16) from the centre, lands at
    // (14 - 8, 34 + 16) from the style's position.
    EXPECT_NEAR(s0[0].x, 10 + 14 - 8, 1e-3f);
    EXPECT_NEAR(s0[0].y, 20 + 34 + 16, 1e-3f);
    EXPECT_NEAR(s0[0].z, 30, 1e-3f);
    EXPECT_EQ(s0[0].color, 0xFF00FF00u);
    EXPECT_EQ(Queued<PrimitiveVertex3D>(f->GetSprite(1)).size(), 6u);
    f->Begin();
    f->DrawStringProportional("A", &style, 16, 0xFFFFFFFF);
    EXPECT_EQ(Queued<PrimitiveVertex3D>(f->GetSprite(0)).size(), 6u);
    f->DrawString("A", nullptr, 16, 0xFFFFFFFF);  // no style: nothing
    EXPECT_EQ(Queued<PrimitiveVertex3D>(f->GetSprite(0)).size(), 6u);
    VelaFontSprite3D::Release(f);
    EXPECT_EQ(VelaSprite3D::GetManager()->GetCount(), 0u);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

// The engine starts the font-sprite modules with its other managers and ends them before the sprites
// and textures, so a font sprite the game still holds at the end gives its sprites and sheets back
// while their managers are alive.
TEST(FontSpriteModules, StartAndEndWithTheEngine) {
    testsupport::TempFolder dir;
    plat::win::VirtualClock clock;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    plat::win::SetClock(&clock);
    plat::win::ResetMessageQueue();
    Vela::ResetDefaults();
    Vela::SetApplicationName("font sprite start test");
    Vela::SetScreenInfo(800, 600, true);
    ASSERT_TRUE(VelaFile::Initialize());
    VelaFile::SetPackFile(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str());
    dir.Write("data2/fix.lfd", BuildLfd(FixtureFont()));
    dir.Write("data2/fix_0.tga", testsupport::BuildTga(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF), {}));
    ASSERT_TRUE(Vela3D::Initialize());
    ASSERT_TRUE(Vela::Initialize());
    ASSERT_TRUE(Vela::Start());
    EXPECT_NE(VelaFontSprite::GetManager(), nullptr);
    EXPECT_NE(VelaFontSprite3D::GetManager(), nullptr);
    CFontSprite2D* held = VelaFontSprite::CreateFromFile("fix.lfd", ".tga", 1, 1024, false, 14);
    EXPECT_NE(held, nullptr);
    EXPECT_NE(VelaFontSprite3D::CreateFromFile("fix.lfd", ".tga", 60, 14), nullptr);
    Vela::End();
    EXPECT_EQ(VelaFontSprite::GetManager(), nullptr);
    EXPECT_EQ(VelaFontSprite3D::GetManager(), nullptr);
    VelaFontSprite::Release(held);  // after the end: nothing
    Vela3D::Uninitialize();
    plat::win::UnregisterClass(Vela::GetApplicationName());
    plat::win::SetClock(nullptr);
    VelaFile::Uninitialize();
    Vela::ResetDefaults();
}

}  // namespace
}  // namespace fonttest
