// The world map between two stages of the demo world: stage 1-1 started as a new game starts it, its
// clear opening the way on a map that was never built, the arrival, the cursor taken down the new
// path and stage 1-2 entered and played with the demo data's own area files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/app/GameMain.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "tests/support/DemoStageFiles.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

class WorldMapDemo : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(files_.Make());
        // No device here: the pictures are queued nowhere.
        auto& s = stageServices;
        s.beginBatch = [](int32_t) {};
        s.endBatch = [](int32_t) {};
        s.renderBatch = [](int32_t, int32_t) {};
        s.queueQuad = [](const StageQuad&) {};
        s.beginScene = [] { return false; };
        s.drawWipe = [] {};
        worldMap = cWorldMap();
        gameData = cGameData();
        sceneId = 5;
    }
    void MapFrame(uint16_t held = 0, uint16_t pressed = 0) {
        heldButtons = held;
        pressedButtons = pressed;
        worldMap.Update();
        heldButtons = pressedButtons = 0;
    }

    testsupport::StageHarness harness_;
    testsupport::DemoStageFiles files_;  // gone before the harness
};

TEST_F(WorldMapDemo, ClearedFirstStageLeadsOverTheMapIntoTheSecond) {
    // The title's start of a new game.
    worldMap.LoadSprites();
    gameData.NewGame();
    stagePlay.StartStage();
    ASSERT_EQ(areaInfo.stage, 1);

    // The clear at 1-1's goal, then the exit to the map.
    gameData.stageCleared[cGameData::StageIndex(1, 1)] = 1;
    worldMap.clearBanner = 120;
    worldMap.OpenPathsOnClear();
    worldMap.Enter();
    sceneId = 3;
    EXPECT_EQ(worldMap.nodes[1 * kWorldMapColumns + 2].appearing, 1);  // the path (2,1)
    EXPECT_EQ(worldMap.nodes[2 * kWorldMapColumns + 2].appearing, 1);  // stage 2 at (2,2)

    MapFrame(kButtonLeft);  // to the vacant plot and back, as far as the old paths go
    while (worldMap.moving) MapFrame();
    MapFrame(kButtonRight);
    while (worldMap.moving) MapFrame();
    MapFrame(kButtonDown);
    while (worldMap.moving) MapFrame();
    ASSERT_EQ(worldMap.cursorColumn, 2);
    ASSERT_EQ(worldMap.cursorRow, 2);
    MapFrame(0, kButtonMagic);
    for (int i = 0; i < 100 && sceneId == 3; ++i) MapFrame();
    ASSERT_EQ(sceneId, 5);
    EXPECT_EQ(areaInfo.world, 1);
    EXPECT_EQ(areaInfo.stage, 2);
    EXPECT_EQ(areaInfo.area, 1);

    // Stage 1-2's first area as the demo data lays it out, and the heroine on its ground.
    const mkdata::DemoArea& area = mkdata::DemoStages()[1].areas[0];
    EXPECT_EQ(mapBase.width, area.width * 40);
    EXPECT_EQ(mapBase.height, area.height * 40);
    harness_.Run(30);
    EXPECT_EQ(player.onGround, 1);
    const float startX = player.x;
    harness_.Run(30, kButtonRight);
    EXPECT_EQ(stagePlay.miss, 0);
    EXPECT_GT(player.x, startX + 50.0f);
}

}  // namespace
