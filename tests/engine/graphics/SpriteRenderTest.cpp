// A small frame of sprites drawn through the device and its rasterizer, compared pixel for pixel with
// the picture it must give. A mismatch leaves the frame beside the test as "sprite_sheet_actual.png".
// NURIHA_UPDATE_GOLDEN=1 rewrites the expected picture (look at it before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/CTexture.h"
#include "tests/engine/graphics/BatchFixture.h"
#include "tests/support/BackBuffer.h"
#include "tests/support/GoldenImage.h"

namespace batchtest {
namespace {

constexpr uint32_t kBackground = 0xFF5A5A78u;
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

class SpriteRenderTest : public BatchFixture {
  protected:
    SpriteRenderTest() {
        screenWidth = 64;
        screenHeight = 48;
    }
    // A 16 x 16 image of four quadrants (red, green / blue, white) whose bottom-right texel row
    // and column are transparent, on a texture of its own size.
    CTexture* MakeSheet() {
        CTexture* t = VelaTexture::Create(16, 16, 14);
        EXPECT_NE(t, nullptr);
        void* bits = nullptr;
        uint32_t pitch = 0;
        EXPECT_TRUE(t->Lock(nullptr, &bits, &pitch, nullptr, nullptr, nullptr));
        for (uint32_t y = 0; y < 16; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + y * pitch);
            for (uint32_t x = 0; x < 16; ++x) {
                uint32_t c = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
                if (x == 15 || y == 15) c = 0x00000000u;
                row[x] = c;
            }
        }
        t->Unlock();
        return t;
    }
    // The back buffer's colours (alpha dropped).
    std::vector<uint32_t> Frame(uint32_t* w, uint32_t* h) {
        plat::png::ArgbImage frame = testsupport::BackBufferColours();
        *w = frame.width;
        *h = frame.height;
        return frame.pixels;
    }
};

TEST_F(SpriteRenderTest, ASpriteSheetFrameLooksAsExpected) {
    // The game's render defaults, with point sampling so that texels land on whole pixels.
    Vela3D::SetAlphaTestEnable(true);
    Vela3D::SetFilterEnable(false);
    Vela3D::SetZBufferEnable(false);
    CTexture* sheet = MakeSheet();
    CSprite2D* plain = VelaSprite::Create(60, 1, false);
    CSprite2D* sorted = VelaSprite::Create(60, 1, true);
    ASSERT_TRUE(sheet && plain && sorted);
    VelaSprite::SetTexture(plain, 0, sheet);
    VelaSprite::SetTexture(sorted, 0, sheet);

    VelaSprite::Begin(plain);
    VelaSprite::Begin(sorted);
    const SpriteRect whole{0, 0, 16, 16};
    const SpriteRect red{0, 0, 8, 8};
    // 1:1 copy; a red quadrant stretched to 16 x 8; a quarter turn; a half-transparent tint.
    SpriteRect d{2, 2, 16, 16};
    VelaSprite::DrawSquare(plain, &d, 32767, &whole, kWhite, 1);
    d = {22, 2, 16, 8};
    VelaSprite::DrawSquare(plain, &d, 32767, &red, kWhite, 1);
    d = {42, 2, 16, 16};
    VelaSprite::DrawSquareRotate(plain, &d, 32767, &whole, kWhite, 16384, 1, 0, 0);
    d = {22, 12, 16, 16};
    VelaSprite::DrawSquare(plain, &d, 32767, &whole, 0x80FFFFFFu, 1);
    // Sorted by depth: the far quad is drawn first although it was queued last, so the near one
    // covers it where they overlap; a quad beyond the scissor's right edge is cut there.
    d = {6, 28, 12, 12};
    VelaSprite::DrawSquare(sorted, &d, 1000, &whole, kWhite, 1);
    d = {12, 32, 12, 12};
    VelaSprite::DrawSquare(sorted, &d, 60000, &red, kWhite, 1);
    const plat::gpu::Rect scissor{0, 0, 50, 47};
    sorted->SetScissoring(&scissor);
    d = {42, 30, 16, 16};
    VelaSprite::DrawSquare(sorted, &d, 32767, &whole, kWhite, 1);
    VelaSprite::End(plain);
    VelaSprite::End(sorted);

    ASSERT_TRUE(Vela3D::Clear(plat::gpu::kClearTarget, kBackground, 1.0f, 0));
    ASSERT_TRUE(Vela3D::BeginScene());
    Vela3D::SetBlendingType(1);
    VelaSprite::Rendering(plain);
    VelaSprite::Rendering(sorted);
    Vela3D::EndScene();

    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = Frame(&w, &h);
    ASSERT_EQ(w, 64u);
    ASSERT_EQ(h, 48u);
    auto at = [&](int x, int y) { return px[y * w + x]; };
    // Anchors that follow from the geometry alone (pixel centres at whole coordinates; the last
    // texel row and column of the sheet are transparent).
    const uint32_t bg = kBackground & 0xFFFFFFu, r = kRed & 0xFFFFFFu, g = kGreen & 0xFFFFFFu,
                   b = kBlue & 0xFFFFFFu, wh = kWhite & 0xFFFFFFu;
    struct Anchor {
        int x, y;
        uint32_t color;
        const char* what;
    };
    const Anchor anchors[] = {
        {2, 2, r, "1:1 copy, top left"},
        {16, 2, g, "1:1 copy, top right"},
        {2, 16, b, "1:1 copy, bottom left"},
        {16, 16, wh, "1:1 copy, bottom right"},
        {17, 17, bg, "a transparent texel fails the alpha test"},
        {1, 1, bg, "outside every quad"},
        {37, 9, r, "the stretched red quadrant's far corner"},
        {57, 2, r, "turned clockwise: the red quadrant at the top right"},
        {43, 3, b, "turned clockwise: the blue quadrant at the top left"},
        {13, 36, wh, "the near quad covers the far one"},
        {17, 36, r, "the far quad shows through the near one's transparent column"},
        {22, 42, r, "the far quad beside the near one"},
        {49, 31, r, "inside the scissor's right edge"},
        {50, 31, bg, "on and beyond the right edge nothing is drawn"},
    };
    for (const Anchor& a : anchors) EXPECT_EQ(at(a.x, a.y), a.color) << a.what;

    EXPECT_TRUE(testsupport::GoldenImage("tests/engine/graphics/data/sprite_sheet.png").Matches({w, h, px}));

    VelaSprite::Release(plain);
    VelaSprite::Release(sorted);
    VelaTexture::Release(sheet);
}

}  // namespace
}  // namespace batchtest
