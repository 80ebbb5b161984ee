// A world-map frame with the caption of the cursor's stage, as the game draws it: the demo data's fonts,
// world-map pictures and stage list loaded from the data set, the map updated and drawn through the
// program's stage services, the real device and its rasterizer. The caption of stage 1-1 mixes
// Japanese and ASCII. The frame is left beside the test as "worldmap_caption_frame.png" for a person
// to look at.
//
// The text is found by drawing the same frame twice, with and without the caption font: the pixels
// that differ are the caption's ink. That ink is compared with the stored coverage picture
// tests/game/frontend/data/worldmap_caption.png (white ink on black), allowing a pixel of shift, since
// the glyphs are rendered by the FreeType of the machine that made the data. A mismatch leaves the
// actual ink as "worldmap_caption_actual.png"; NURIHA_UPDATE_GOLDEN=1 rewrites the stored picture (look
// at it before committing it: the text must be readable).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CFontSprite2D.h"
#include "engine/graphics/VelaFontSprite.h"
#include "game/app/GameMain.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "platform/gpu/PngIO.h"
#include "platform/win/TextCodec.h"
#include "tests/engine/graphics/BatchFixture.h"
#include "tests/support/MountedDataSet.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

const std::string kGolden = std::string(NURIHA_SOURCE_DIR) + "/tests/game/frontend/data/worldmap_caption.png";

// Where the map writes a caption, and the caption font's cells: full-width characters 28 pixels
// wide, half-width ones 14, lines 28 high.
constexpr int kCaptionX = 480;
constexpr int kCaptionY = 510;
constexpr int kFull = 28;
constexpr int kHalf = 14;

// The picture compared with the stored one: the caption's line with some room around it.
constexpr int kCropX = 470;
constexpr int kCropY = 500;
constexpr int kCropW = 300;
constexpr int kCropH = 50;

// A pixel is ink when the caption brightened it by more than this in some channel.
constexpr int kInkLevel = 64;

class WorldMapCaptionTest : public batchtest::BatchFixture {
  protected:
    void SetUp() override {
        BatchFixture::SetUp();
        ASSERT_TRUE(VelaFontSprite::Initialize());
        ASSERT_NO_FATAL_FAILURE(data_.Mount({"fonts", "worldmap", "images", "stage"}));
        LoadFontSprites();
        // The game's render state for its pictures (no depth buffer here).
        Vela3D::SetAlphaTestEnable(true);
        Vela3D::SetFilterEnable(true);
        Vela3D::SetZBufferEnable(false);
    }
    void TearDown() override {
        ReleaseFontSprites();
        data_.Unmount();
        VelaFontSprite::Uninitialize();
        BatchFixture::TearDown();
    }

    // One map frame on a cleared back buffer, read back (alpha dropped).
    std::vector<uint32_t> Frame() {
        std::vector<uint32_t> px;
        EXPECT_TRUE(Vela3D::Clear(plat::gpu::kClearTarget, 0xFF000000u, 1.0f, 0));
        worldMap.Update();
        void* bits = nullptr;
        uint32_t pitch = 0, format = 0, w = 0, h = 0;
        if (!Vela3D::LockBackBuffer(&bits, &pitch, &format, &w, &h)) {
            ADD_FAILURE() << "back buffer not readable";
            return px;
        }
        EXPECT_EQ(w, 800u);
        EXPECT_EQ(h, 600u);
        px.resize(static_cast<size_t>(w) * h);
        for (uint32_t y = 0; y < h; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bits) + y * pitch);
            for (uint32_t x = 0; x < w; ++x) px[y * w + x] = row[x] & 0x00FFFFFFu;
        }
        Vela3D::UnlockBackBuffer();
        return px;
    }

    testsupport::MountedDataSet data_;
};

// How much brighter `a` is than `b` in its most brightened channel (0 when darker or equal).
int Gain(uint32_t a, uint32_t b) {
    int gain = 0;
    for (int shift : {16, 8, 0}) {
        gain = std::max(gain, static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return gain;
}

bool WritePicture(const std::string& path, std::vector<uint32_t> pixels, int w, int h) {
    plat::gpu::RasterImage image;
    image.format = plat::gpu::kFmtX8R8G8B8;
    image.width = w;
    image.height = h;
    image.pitch = w * 4;
    image.bits = reinterpret_cast<uint8_t*>(pixels.data());
    return plat::gpu::PngIO::Write(path.c_str(), image);
}

// The ink pixels of `mask` (w x h) that have no ink of `other` within one pixel.
int Unmatched(const std::vector<bool>& mask, const std::vector<bool>& other, int w, int h) {
    int count = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!mask[static_cast<size_t>(y) * w + x]) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && nx < w && ny >= 0 && ny < h && other[static_cast<size_t>(ny) * w + nx];
                }
            }
            count += !near;
        }
    }
    return count;
}

TEST_F(WorldMapCaptionTest, StageCaptionShowsJapaneseAndAsciiUnderTheCursor) {
    // The caption the data gives stage 1-1, and its layout in the caption font.
    const std::string caption = plat::text::Utf8ToSjis(mkdata::DemoStages()[0].caption);
    ASSERT_EQ(caption, plat::text::Utf8ToSjis("はじまりの草原 Lv.1"));
    ASSERT_EQ(cWorldMap::StageCaption(1, 1), caption);
    CFontSprite2D* font = fontTable.at(cWorldMap::kCaptionFont);
    ASSERT_NE(font, nullptr);
    int32_t end[2] = {};
    font->MeasureString(end, caption.c_str(), kCaptionX, kCaptionY);
    const int textEnd = kCaptionX + 7 * kFull + 5 * kHalf;
    ASSERT_EQ(end[0], textEnd);

    // A new game's map of world 1, the cursor resting on stage 1's node, the fade-in over.
    gameData = cGameData();
    gameData.NewGame();
    sceneId = 3;
    worldMap = cWorldMap();
    worldMap.LoadSprites();
    worldMap.currentWorld = 1;
    worldMap.Build();
    worldMap.cursorColumn = 2;
    worldMap.cursorRow = 0;
    worldMap.cursorX = 300;
    worldMap.cursorY = 76;
    worldMap.Enter();
    for (int i = 0; i < 40; ++i) Frame();
    ASSERT_EQ(worldMap.selectedStage, 1);
    ASSERT_EQ(wipeAlpha, 0);

    // The same frame twice (the map's animations held): with the caption font, and without it.
    worldMap.cursorFrame = 0;  // the pin's first frame; frames 4-7 share the sheet with the digits
    const cWorldMap before = worldMap;
    const std::vector<uint32_t> shown = Frame();
    EXPECT_TRUE(Dev()->SaveBackBufferPng((data_.Saved() / "worldmap_caption_frame.png").c_str()));
    worldMap = before;
    fontTable[cWorldMap::kCaptionFont] = nullptr;
    const std::vector<uint32_t> hidden = Frame();
    fontTable[cWorldMap::kCaptionFont] = font;
    ASSERT_EQ(shown.size(), 800u * 600u);
    ASSERT_EQ(hidden.size(), shown.size());

    // The caption changes nothing outside its line (a pixel or two of overhang allowed).
    int outside = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const bool inLine =
                x >= kCaptionX - 2 && x < textEnd + 2 && y >= kCaptionY - 2 && y < kCaptionY + kFull + 4;
            outside += !inLine &&
                       shown[static_cast<size_t>(y) * 800 + x] != hidden[static_cast<size_t>(y) * 800 + x];
        }
    }
    EXPECT_EQ(outside, 0) << "pixels changed by the caption outside its line";

    // Each character's cell holds ink, the space between the scripts none.
    auto inkIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = kCaptionY - 2; y < kCaptionY + kFull + 4; ++y) {
            for (int x = x0; x < x1; ++x) {
                const size_t i = static_cast<size_t>(y) * 800 + x;
                n += Gain(shown[i], hidden[i]) > kInkLevel;
            }
        }
        return n;
    };
    const char* const kFullNames[] = {"は", "じ", "ま", "り", "の", "草", "原"};
    for (int i = 0; i < 7; ++i) {
        const int x = kCaptionX + kFull * i;
        EXPECT_GT(inkIn(x, x + kFull), 30) << kFullNames[i];
    }
    const int ascii = kCaptionX + 7 * kFull;
    EXPECT_EQ(inkIn(ascii + 1, ascii + kHalf - 1), 0) << "the space";
    const struct {
        const char* name;
        int minimum;
    } kHalfCells[] = {{"L", 15}, {"v", 12}, {".", 2}, {"1", 12}};
    for (int i = 0; i < 4; ++i) {
        const int x = ascii + kHalf * (i + 1);
        EXPECT_GT(inkIn(x, x + kHalf), kHalfCells[i].minimum) << kHalfCells[i].name;
    }
    // Full-width glyphs carry more ink than half-width ones: the wide cells really hold Japanese.
    EXPECT_GT(inkIn(kCaptionX + 5 * kFull, kCaptionX + 6 * kFull),
              2 * inkIn(ascii + kHalf * 4, ascii + kHalf * 5));

    // The ink of the line against the stored coverage picture.
    std::vector<uint32_t> coverage(static_cast<size_t>(kCropW) * kCropH);
    std::vector<bool> ink(coverage.size());
    for (int y = 0; y < kCropH; ++y) {
        for (int x = 0; x < kCropW; ++x) {
            const size_t i = static_cast<size_t>(kCropY + y) * 800 + kCropX + x;
            const int gain = Gain(shown[i], hidden[i]);
            const uint32_t level = static_cast<uint32_t>(gain);
            coverage[static_cast<size_t>(y) * kCropW + x] = level << 16 | level << 8 | level;
            ink[static_cast<size_t>(y) * kCropW + x] = gain > kInkLevel;
        }
    }
    const char* update = std::getenv("NURIHA_UPDATE_GOLDEN");
    if (update && *update == '1') {
        ASSERT_TRUE(WritePicture(kGolden, coverage, kCropW, kCropH));
    }
    std::vector<uint8_t> goldenBytes;
    plat::gpu::RasterImage golden;
    ASSERT_TRUE(plat::gpu::PngIO::Read(kGolden.c_str(), &goldenBytes, &golden)) << kGolden;
    ASSERT_EQ(golden.width, kCropW);
    ASSERT_EQ(golden.height, kCropH);
    std::vector<bool> goldenInk(ink.size());
    int inkCount = 0, goldenCount = 0;
    for (int y = 0; y < kCropH; ++y) {
        for (int x = 0; x < kCropW; ++x) {
            uint32_t c = 0;
            std::memcpy(&c, golden.bits + static_cast<size_t>(y) * golden.pitch + x * 4, 4);
            const bool g = static_cast<int>((c >> 8) & 0xFF) > kInkLevel;
            goldenInk[static_cast<size_t>(y) * kCropW + x] = g;
            goldenCount += g;
            inkCount += ink[static_cast<size_t>(y) * kCropW + x];
        }
    }
    ASSERT_GT(goldenCount, 500) << kGolden << " holds no caption";
    const int missing = Unmatched(goldenInk, ink, kCropW, kCropH);
    const int extra = Unmatched(ink, goldenInk, kCropW, kCropH);
    const int allowed = goldenCount / 100;  // stray anti-aliased pixels crossing the ink level
    const bool same =
        missing <= allowed && extra <= allowed && std::abs(inkCount - goldenCount) <= goldenCount / 10;
    if (!same)
        WritePicture((data_.Saved() / "worldmap_caption_actual.png").string(), coverage, kCropW, kCropH);
    EXPECT_TRUE(same) << "ink differs from " << kGolden << " (see worldmap_caption_actual.png): " << missing
                      << " stored ink pixels without ink near them, " << extra
                      << " ink pixels without stored ink near them, " << inkCount << " ink pixels against "
                      << goldenCount;
}

}  // namespace
