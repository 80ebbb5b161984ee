// A sheet decodes its picture once, whatever its number of tiles, and every tile holds its square of
// the picture pixel for pixel (with and without a colour key).
#include <gtest/gtest.h>

#include "engine/graphics/CSheetManager.h"
#include "engine/graphics/VelaSheet.h"
#include "platform/d3dx/ImageFile.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace graphicstest {
namespace {

// Every pixel differs from its neighbours, and every 13th one is the colour key.
std::vector<uint32_t> DecodePattern(uint32_t w, uint32_t h) {
    // Colours pack x into red, y into green and a mix of both into blue, each masked to a byte.
    std::vector<uint32_t> px(size_t{w} * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            px[size_t{y} * w + x] = (x + y) % 13 == 0 ? 0xFF00FF00u
                                                      : 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x * 7 + y * 3) & 0xFF);
    return px;
}

class SheetDecode : public GraphicsFixture {
  protected:
    void TearDown() override {
        VelaSheet::Uninitialize();
        GraphicsFixture::TearDown();
    }
};

TEST_F(SheetDecode, OneDecodePerSheetAndEveryTileHoldsItsSquare) {
    Start();
    ASSERT_TRUE(VelaSheet::Initialize());
    struct Case {
        uint32_t w, h, colorKey;
    };
    // The cases cover a picture with and without a colour key, a larger one, and one smaller than
    // a single 256-pixel tile.
    for (const Case c : {Case{600, 300, 0}, Case{600, 300, 0xFF00FF00u}, Case{1024, 512, 0}, Case{100, 40, 0}}) {
        const std::string name = "decode" + std::to_string(c.w) + "_" + std::to_string(c.colorKey) + ".png";
        const std::vector<uint32_t> picture = DecodePattern(c.w, c.h);
        WritePng(name, c.w, c.h, picture);
        const uint64_t before = plat::d3dx::ImageDecodeCount();
        CSheet* s = VelaSheet::GetManager()->CreateFromFile(name.c_str(), 14, c.colorKey);
        ASSERT_NE(s, nullptr) << name;
        // The decode counter's difference across CreateFromFile must be exactly 1, however many
        // tiles the sheet is split into.
        EXPECT_EQ(plat::d3dx::ImageDecodeCount() - before, 1u) << name << ": " << s->GetColumns() * s->GetRows()
                                                                << " tiles";
        for (int32_t row = 0; row < s->GetRows(); ++row) {
            for (int32_t column = 0; column < s->GetColumns(); ++column) {
                const CSheet::Tile* t = s->GetTile(column, row);
                ASSERT_NE(t, nullptr);
                const std::vector<uint32_t> tile = Pixels(t->texture);
                // Every tile texture is 256 by 256 even when the tile covers less of the picture,
                // so pixels are addressed with a stride of 256.
                ASSERT_EQ(tile.size(), 256u * 256u);
                int wrong = 0;
                // Only the tile's width by height area is compared, offset by the tile's x and y
                // in the picture. Texture pixels outside that area are not checked.
                for (int32_t y = 0; y < t->height; ++y)
                    for (int32_t x = 0; x < t->width; ++x) {
                        uint32_t want = picture[size_t(t->y + y) * c.w + size_t(t->x + x)];
                        // With a key set, keyed pixels are expected to become 0, fully transparent
                        // black. With no key (0), nothing is replaced.
                        if (c.colorKey && want == c.colorKey) want = 0;
                        wrong += tile[size_t(y) * 256 + size_t(x)] != want;
                    }
                EXPECT_EQ(wrong, 0) << name << " tile " << column << "," << row;
            }
        }
        s->Release();
    }
}

TEST_F(SheetDecode, ADamagedPictureMakesNoSheet) {
    Start();
    ASSERT_TRUE(VelaSheet::Initialize());
    std::vector<uint8_t> png = testsupport::BuildPngArgb(300, 300, DecodePattern(300, 300));
    // The PNG is cut to half its bytes, so decoding fails and CreateFromFile must return null
    // rather than a partial sheet.
    png.resize(png.size() / 2);
    WriteFile("half.png", png);
    EXPECT_EQ(VelaSheet::GetManager()->CreateFromFile("half.png", 14, 0), nullptr);
}

}  // namespace
}  // namespace graphicstest
