// Sheets: the cut into 256 x 256 tiles, placing, scaling and turning, sharing by name and by LAG key,
// a failed cut leaving nothing behind, and a sheet drawn through the device pixel for pixel.
#include <gtest/gtest.h>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CSheetManager.h"
#include "engine/graphics/CTextureManager.h"
#include "engine/graphics/VelaSheet.h"
#include "engine/graphics/VelaSimple.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/BackBuffer.h"
#include "tools/mkdata/LagWriter.h"
#include "tools/mkdata/Picture.h"

namespace graphicstest {
namespace {

constexpr uint32_t kImageKind = 14;

// A picture whose every pixel differs from its neighbours: a tile one pixel off shows.
std::vector<uint32_t> Pattern(uint32_t w, uint32_t h) {
    std::vector<uint32_t> px(size_t{w} * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) px[size_t{y} * w + x] = 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x * 7 + y * 3) & 0xFF);
    return px;
}

class SheetTest : public GraphicsFixture {
  protected:
    void Start() {
        GraphicsFixture::Start();
        ASSERT_TRUE(VelaSheet::Initialize());
        ASSERT_TRUE(VelaSimple::Initialize());
    }
    void TearDown() override {
        VelaSimple::Uninitialize();
        VelaSheet::Uninitialize();
        GraphicsFixture::TearDown();
    }
    CSheetManager* Sheets() { return VelaSheet::GetManager(); }
    CSheet* SheetOf(const std::string& name, uint32_t w, uint32_t h) {
        WritePng(name, w, h, Pattern(w, h));
        return Sheets()->CreateFromFile(name.c_str(), kImageKind, 0);
    }
    // Clears to black, draws, and reads the back buffer.
    template <class Fn>
    plat::png::ArgbImage Drawn(Fn draw) {
        Vela3D::Clear(3, 0xFF000000, 1.0f, 0);
        Vela3D::BeginScene();
        draw();
        Vela3D::EndScene();
        return testsupport::BackBufferColours();
    }
};

TEST_F(SheetTest, PicturesAreCutIntoTilesOf256) {
    Start();
    struct Case {
        uint32_t w, h;
        int32_t columns, rows, lastWidth, lastHeight;
    };
    const Case cases[] = {{600, 300, 3, 2, 88, 44}, {256, 256, 1, 1, 256, 256}, {257, 1, 2, 1, 1, 1}};
    for (const Case& c : cases) {
        const std::string name = "cut" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        CSheet* s = SheetOf(name, c.w, c.h);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->GetWidth(), static_cast<int32_t>(c.w));
        EXPECT_EQ(s->GetHeight(), static_cast<int32_t>(c.h));
        EXPECT_EQ(s->GetColumns(), c.columns) << name;
        EXPECT_EQ(s->GetRows(), c.rows) << name;
        const CSheet::Tile* last = s->GetTile(c.columns - 1, c.rows - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->x, (c.columns - 1) * 256);
        EXPECT_EQ(last->y, (c.rows - 1) * 256);
        EXPECT_EQ(last->width, c.lastWidth) << name;
        EXPECT_EQ(last->height, c.lastHeight) << name;
        EXPECT_EQ(last->texture->GetWidth(), 256u);
        EXPECT_EQ(s->GetTile(c.columns, 0), nullptr);
        if (c.columns > 1) {
            EXPECT_EQ(s->GetTile(0, 0)->width, 256);
        }
        // The tile holds its part of the picture at its top-left corner, unscaled.
        const std::vector<uint32_t> texels = Pixels(last->texture);
        const std::vector<uint32_t> image = Pattern(c.w, c.h);
        EXPECT_EQ(texels[0], image[size_t{static_cast<uint32_t>(last->y)} * c.w + static_cast<uint32_t>(last->x)]);
        EXPECT_EQ(texels[static_cast<size_t>(last->height - 1) * 256 + static_cast<size_t>(last->width - 1)], image.back());
        s->Release();
    }
    // Twelve tile textures were made and all given back.
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

TEST_F(SheetTest, SharedByResolvedPathAndByLagKey) {
    Start();
    CSheet* a = SheetOf("img/share.png", 20, 10);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::string(a->GetName()), ResolvedPath("img/share.png"));
    EXPECT_EQ(Sheets()->CreateFromFile("IMG/Share.PNG", kImageKind, 0), a);
    EXPECT_EQ(a->GetReferenceCount(), 2u);

    mkdata::LagWriter lag;
    std::string error;
    ASSERT_TRUE(lag.Add("Pic", 300, 2, 1, std::vector<uint8_t>(300 * 2 * 4, 0x80), &error));
    WriteFile("img/s.lag", lag.Bytes());
    CSheet* l = Sheets()->CreateFromLAG("img/s.lag", "pic", kImageKind);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(std::string(l->GetName()), ResolvedPath("img/s.lag") + "[pic]");
    EXPECT_EQ(l->GetColumns(), 2);
    EXPECT_EQ(Sheets()->CreateFromLAG("img/s.lag", "pic", kImageKind), l);
    EXPECT_EQ(l->GetReferenceCount(), 2u);
    EXPECT_EQ(Sheets()->CreateFromLAG("img/s.lag", "gone", kImageKind), nullptr);
    EXPECT_EQ(Sheets()->CreateFromLAG("img/none.lag", "pic", kImageKind), nullptr);
    EXPECT_EQ(Sheets()->CreateFromFile("img/none.png", kImageKind, 0), nullptr);
    EXPECT_EQ(Sheets()->GetCount(), 2u);

    // From memory: never shared, unnamed, and the data is the sheet's to free either way.
    const std::vector<uint8_t> png = testsupport::BuildPngArgb(3, 3, Pattern(3, 3));
    void* copy = Vela::MemoryAlloc(static_cast<uint32_t>(png.size()));
    std::memcpy(copy, png.data(), png.size());
    CSheet* m = Sheets()->CreateFromMemory(copy, static_cast<uint32_t>(png.size()), kImageKind, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->GetName(), "");
    void* junk = Vela::MemoryAlloc(8);
    EXPECT_EQ(Sheets()->CreateFromMemory(junk, 8, kImageKind, 0), nullptr);
    m->Release();
    for (CSheet* s : {a, a, l, l}) s->Release();
    EXPECT_EQ(Sheets()->GetCount(), 0u);
}

TEST_F(SheetTest, ATileWithoutTextureFailsTheCutAndGivesBackTheOthers) {
    Start();
    WritePng("img/fail.png", 600, 300, Pattern(600, 300));
    // A format kind with no texture format: no tile texture can be made.
    EXPECT_EQ(Sheets()->CreateFromFile("img/fail.png", 99, 0), nullptr);
    EXPECT_EQ(Sheets()->GetCount(), 0u);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

TEST_F(SheetTest, DrawnSheetShowsItsPictureWithoutSeams) {
    Start();
    Vela3D::SetFilterEnable(false);
    CSheet* s = SheetOf("img/draw.png", 600, 300);
    ASSERT_NE(s, nullptr);
    const plat::png::ArgbImage shown = Drawn([&] { s->DrawAt(0.0f, 0.0f, 0xFFFFFFFF); });
    const std::vector<uint32_t> image = Pattern(600, 300);
    ASSERT_EQ(shown.width, 800u);
    size_t wrong = 0;
    for (uint32_t y = 0; y < 310; ++y) {
        for (uint32_t x = 0; x < 610; ++x) {
            const uint32_t expected = x < 600 && y < 300 ? image[size_t{y} * 600 + x] & 0xFFFFFF : 0;
            if (shown.pixels[size_t{y} * 800 + x] != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " " << std::hex << shown.pixels[size_t{y} * 800 + x];
        }
    }
    EXPECT_EQ(wrong, 0u);
    // Drawing twice draws the same: the placed quads survive the buffer's changes.
    EXPECT_EQ(Drawn([&] { s->DrawAt(0.0f, 0.0f, 0xFFFFFFFF); }).pixels, shown.pixels);
    // Scale 1 about any centre is DrawAt.
    const auto at = Drawn([&] { s->DrawAt(37.0f, 11.0f, 0xFFFFFFFF); });
    EXPECT_EQ(Drawn([&] { s->DrawScale(37.0f, 11.0f, 1.0f, 0xFFFFFFFF, 5.0f, -3.0f); }).pixels, at.pixels);
    EXPECT_NE(at.pixels, shown.pixels);
    s->Release();
}

TEST_F(SheetTest, TransformsMoveEveryCornerAboutTheirPivot) {
    Start();
    CSheet* s = SheetOf("img/move.png", 300, 100);
    ASSERT_NE(s, nullptr);
    auto corner = [&](int32_t column, int i) { return s->GetTile(column, 0)->vertices[i]; };
    s->SetPosition(10.0f, 20.0f, 0x80FFFFFF);
    EXPECT_FLOAT_EQ(corner(1, 0).x, 266.0f);
    EXPECT_FLOAT_EQ(corner(1, 2).x, 310.0f);
    EXPECT_FLOAT_EQ(corner(1, 2).y, 120.0f);
    EXPECT_EQ(corner(1, 3).color, 0x80FFFFFFu);
    EXPECT_FLOAT_EQ(corner(1, 3).rhw, 1.0f);

    // A quarter turn about the top-left corner plus (4, 6): (dx, dy) from the pivot becomes (-dy, dx).
    s->DrawRotate(10.0f, 20.0f, 16384, 0xFFFFFFFF, 4.0f, 6.0f);
    const float px = 14.0f, py = 26.0f;
    EXPECT_NEAR(corner(0, 0).x, px + 6.0f, 1e-3);   // (-4, -6) -> (6, -4)
    EXPECT_NEAR(corner(0, 0).y, py - 4.0f, 1e-3);
    EXPECT_NEAR(corner(1, 2).x, px - 94.0f, 1e-3);  // (296, 94) -> (-94, 296)
    EXPECT_NEAR(corner(1, 2).y, py + 296.0f, 1e-3);

    // Twice the size about the centre (150, 50) plus (1, 1).
    s->DrawScale(10.0f, 20.0f, 2.0f, 0xFFFFFFFF, 1.0f, 1.0f);
    EXPECT_NEAR(corner(0, 0).x, 161.0f + (10.0f - 161.0f) * 2, 1e-3);
    EXPECT_NEAR(corner(0, 0).y, 71.0f + (20.0f - 71.0f) * 2, 1e-3);

    // Turned and scaled: the turned offset times the factor.
    s->DrawRotateScale(10.0f, 20.0f, 16384, 0.5f, 0xFFFFFFFF, 4.0f, 6.0f);
    EXPECT_NEAR(corner(0, 0).x, px + 3.0f, 1e-3);
    EXPECT_NEAR(corner(0, 0).y, py - 2.0f, 1e-3);
    s->Release();
}

}  // namespace
}  // namespace graphicstest
