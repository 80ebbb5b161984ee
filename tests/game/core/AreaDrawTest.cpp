// Drawing an area: the quads the chips and the map-move fade queue, and a frame of the demo world's
// first area (background layers and chips) loaded into the game's sprite slots and drawn through
// stage play's batches, the real device and its rasterizer. The frames
// are left beside the test as "area_frame_start.png", "area_frame_gap.png" and "area_frame_end.png"
// for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "game/app/InstallGame.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStageList.h"
#include "tests/engine/graphics/BatchFixture.h"
#include "tests/support/MountedDataSet.h"

namespace {

// Records the quads queued while it lives.
class QuadRecorder {
  public:
    QuadRecorder() {
        stageServices.queueQuad = [this](const StageQuad& q) { quads.push_back(q); };
    }
    ~QuadRecorder() { stageServices.Reset(); }
    std::vector<StageQuad> quads;
};

TEST(ChipDraw, EachChipQueuesItsCellUnderTheCamera) {
    QuadRecorder rec;
    gameCamera = cGameCamera{};
    gameCamera.x = 100.0f;
    gameCamera.y = -40.0f;
    struct Case {
        int32_t value;
        int32_t slot;
        float srcX, srcY;
    };
    const Case cases[] = {
        {22, 8, 40, 40}, {4, 8, 120, 0}, {48, 8, 80, 160}, {52, 11, 160, 0}, {207, 11, 440, 120}};
    for (const Case& c : cases) {
        cMapHitObjectBase chip(c.value);
        chip.SetPosition(220, 60);
        chip.Draw();
    }
    ASSERT_EQ(rec.quads.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const StageQuad& q = rec.quads[i];
        EXPECT_EQ(q.slot, cases[i].slot) << cases[i].value;
        EXPECT_FLOAT_EQ(q.src.x, cases[i].srcX) << cases[i].value;
        EXPECT_FLOAT_EQ(q.src.y, cases[i].srcY) << cases[i].value;
        EXPECT_FLOAT_EQ(q.src.w, 40.0f);
        EXPECT_FLOAT_EQ(q.dst.x, 100.0f);  // 220 - 100 - 20
        EXPECT_FLOAT_EQ(q.dst.y, 80.0f);   // 60 + 40 - 20
        EXPECT_FLOAT_EQ(q.dst.w, 40.0f);
        EXPECT_FLOAT_EQ(q.dst.h, 40.0f);
        EXPECT_EQ(q.color, 0xFFFFFFFFu);
        EXPECT_EQ(q.angle, 0);
    }
}

TEST(TransitionDraw, TheFadeDarkensToFrame27AndLightensAgain) {
    QuadRecorder rec;
    cStageList::Create();
    stageList->Clear();
    ClearStageObjects();
    areaInfo = cAreaInfo{};
    areaInfo.transition = 1;
    std::vector<uint32_t> alphas;
    for (int i = 0; i < 60; ++i) {
        areaInfo.UpdateTransition();
        areaInfo.DrawTransition();
    }
    ASSERT_EQ(rec.quads.size(), 60u);
    for (size_t i = 0; i < rec.quads.size(); ++i) {
        const StageQuad& q = rec.quads[i];
        const uint32_t frames =
            i < 27 ? static_cast<uint32_t>(i + 1) : (i < 54 ? static_cast<uint32_t>(53 - i) : 0u);
        EXPECT_EQ(q.color, (frames * 9) << 24 | 0x00FFFFFFu) << i;
        EXPECT_EQ(q.slot, cAreaInfo::kTransitionSlot);
    }
    EXPECT_EQ(rec.quads[26].color >> 24, 243u);  // the darkest frame, at the switch
    const StageQuad& q = rec.quads[0];
    EXPECT_FLOAT_EQ(q.src.w, 40.0f);
    EXPECT_FLOAT_EQ(q.src.h, 40.0f);
    EXPECT_FLOAT_EQ(q.dst.w, 800.0f);
    EXPECT_FLOAT_EQ(q.dst.h, 600.0f);

    // Without a map move the fade is there but invisible.
    rec.quads.clear();
    areaInfo.DrawTransition();
    EXPECT_EQ(rec.quads.at(0).color >> 24, 0u);
    ClearStageObjects();
}

// The demo data set, the file system on it, the device with textures and sprites, the game's sprite
// table, and stage play's batch services as the game runs them.
class AreaFrameTest : public batchtest::BatchFixture {
  protected:
    void SetUp() override {
        BatchFixture::SetUp();
        InstallGame();
        ASSERT_NO_FATAL_FAILURE(data_.Mount({"stage", "area", "mapimages"}));
    }
    void TearDown() override {
        ClearStageObjects();
        data_.Unmount();
        BatchFixture::TearDown();
    }
    // The batches an area draws on, in the stage draw's order.
    static constexpr int32_t kBatches[] = {kBatchBackgroundBack, kBatchBackgroundMiddle,
                                           kBatchBackgroundFront, cMapHitObjectBase::kAreaSheetSlot,
                                           cMapHitObjectBase::kCommonSheetSlot};
    // Queues one stage draw of the layers and of the chips in view, as the stage draw does.
    void QueueFrame() {
        for (int32_t b : kBatches) stageServices.beginBatch(b);
        mapBase.DrawBackground();
        for (cMapHitObjectBase* chip : objectManager.mapChips) {
            if (chip->x >= gameCamera.x - 80 && chip->x < gameCamera.x + 860 &&
                chip->y >= gameCamera.y - 80 && chip->y < gameCamera.y + 660) {
                chip->Draw();
            }
        }
        for (int32_t b : kBatches) stageServices.endBatch(b);
    }
    // Renders the queued frame and reads it back.
    void Render(const std::string& png) {
        ASSERT_TRUE(Vela3D::Clear(plat::gpu::kClearTarget, 0xFF5A5A78u, 1.0f, 0));
        ASSERT_TRUE(Vela3D::BeginScene());
        for (int32_t b : kBatches) {
            if (b < kBatchBackgroundBack || stageServices.hasBackgroundLayer(b))
                stageServices.renderBatch(b, 1);
        }
        Vela3D::EndScene();
        void* bits = nullptr;
        uint32_t pitch = 0, format = 0, w = 0, h = 0;
        ASSERT_TRUE(Vela3D::LockBackBuffer(&bits, &pitch, &format, &w, &h));
        width_ = w;
        pixels_.assign(static_cast<size_t>(w) * h, 0);
        for (uint32_t y = 0; y < h; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bits) + y * pitch);
            for (uint32_t x = 0; x < w; ++x) pixels_[y * w + x] = row[x] & 0x00FFFFFFu;
        }
        Vela3D::UnlockBackBuffer();
        EXPECT_TRUE(Dev()->SaveBackBufferPng((data_.Saved() / png).c_str()));
    }
    // The colour at a screen pixel is within a few steps of (r, g, b).
    void ExpectNear(int x, int y, int r, int g, int b, const char* what) {
        const uint32_t c = At(x, y);
        const int cr = (c >> 16) & 0xFF, cg = (c >> 8) & 0xFF, cb = c & 0xFF;
        EXPECT_TRUE(std::abs(cr - r) <= 6 && std::abs(cg - g) <= 6 && std::abs(cb - b) <= 6)
            << what << " at (" << x << ", " << y << "): " << cr << ", " << cg << ", " << cb << " not near "
            << r << ", " << g << ", " << b;
    }
    uint32_t At(int x, int y) const { return pixels_.at(static_cast<size_t>(y) * width_ + x); }
    static bool Filled(int32_t slot) {
        const SpriteSlot& s = spriteTable[static_cast<size_t>(slot)];
        return s.texture != nullptr && s.sprite != nullptr;
    }

    testsupport::MountedDataSet data_;
    uint32_t width_ = 0;
    std::vector<uint32_t> pixels_;
};

TEST_F(AreaFrameTest, ChipsetsAndBackgroundSetsFillTheirSlots) {
    LoadStageBackground(10);  // back and front, no middle; chipset 1's sheet
    EXPECT_TRUE(Filled(cMapBase::kBackSlot));
    EXPECT_EQ(spriteTable[cMapBase::kMiddleSlot].sprite, nullptr);
    EXPECT_TRUE(Filled(cMapBase::kFrontSlot));
    EXPECT_TRUE(Filled(cMapBase::kChipSheetSlot));
    // Chipset 8 names no sheet: the area is left without one.
    mapBase.LoadChipset(8);
    EXPECT_EQ(spriteTable[cMapBase::kChipSheetSlot].sprite, nullptr);
    EXPECT_EQ(spriteTable[cMapBase::kChipSheetSlot].texture, nullptr);
    mapBase.LoadChipset(1);
    EXPECT_TRUE(Filled(cMapBase::kChipSheetSlot));
    // A set the data does not have: the layer slots are emptied, the chip sheet stays.
    LoadStageBackground(101);
    for (int32_t slot : {cMapBase::kBackSlot, cMapBase::kMiddleSlot, cMapBase::kFrontSlot}) {
        EXPECT_EQ(spriteTable[static_cast<size_t>(slot)].sprite, nullptr) << slot;
    }
    EXPECT_TRUE(Filled(cMapBase::kChipSheetSlot));
}

TEST_F(AreaFrameTest, TheDemoAreaDrawsItsLayersAndChips) {
    Vela3D::SetAlphaTestEnable(true);
    Vela3D::SetFilterEnable(false);  // whole texels, so the anchors below are exact cells
    Vela3D::SetZBufferEnable(false);

    ClearStageObjects();
    areaInfo = cAreaInfo{};
    gameCamera = cGameCamera{};
    areaInfo.Load();
    ASSERT_EQ(backgroundId, 0);
    loadSpriteById("img/mapchip/comon_mapchip.png", cMapHitObjectBase::kCommonSheetSlot, 2800);
    for (int32_t slot : {cMapBase::kBackSlot, cMapBase::kFrontSlot, cMapBase::kChipSheetSlot,
                         cMapHitObjectBase::kCommonSheetSlot}) {
        ASSERT_TRUE(Filled(slot)) << slot;
    }

    // At the start: the player stands at (100, 480), the camera at the map's top-left (-40, 0). The
    // first stage draw places the layers for the next one.
    gameCamera.Update();
    ASSERT_FLOAT_EQ(gameCamera.x, -40.0f);
    ASSERT_FLOAT_EQ(gameCamera.y, 0.0f);
    QueueFrame();
    QueueFrame();
    Render("area_frame_start.png");
    ExpectNear(400, 4, 136, 181, 238, "sky: row 428 of the back layer (V 424)");
    ExpectNear(20, 540, 110, 110, 120, "the wall in the column left of the map");
    ExpectNear(60, 545, 150, 100, 60, "earth of a floor chip");
    ExpectNear(60, 523, 70, 170, 60, "grass along the floor's top");
    ExpectNear(275, 515, 150, 100, 60, "the slope's solid corner");
    EXPECT_NE(At(242, 484) & 0xFF, 60u) << "above the slope the background shows";
    ExpectNear(100, 362, 179, 134, 75, "a thin platform's bar (common sheet)");

    // Over the gap: the camera follows the player to x 800.
    player.lastX = 1200.0f;
    gameCamera.Update();
    ASSERT_FLOAT_EQ(gameCamera.x, 800.0f);
    QueueFrame();
    QueueFrame();
    Render("area_frame_gap.png");
    ExpectNear(220, 545, 150, 100, 60, "earth before the gap");
    const uint32_t gap = At(380, 545);
    EXPECT_GT((gap >> 8) & 0xFF, (gap >> 16) & 0xFF) << "in the gap the green layers show, not earth";
    ExpectNear(340, 403, 165, 128, 82, "the platform over the gap (value 101)");

    // At the map's end: ice on the floor.
    player.lastX = 2000.0f;
    gameCamera.Update();
    ASSERT_FLOAT_EQ(gameCamera.x, 1560.0f);
    QueueFrame();
    QueueFrame();
    Render("area_frame_end.png");
    ExpectNear(500, 550, 190, 225, 250, "an icy floor chip");
}

}  // namespace
