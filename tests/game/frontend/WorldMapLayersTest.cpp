// The world map's entering of a stage sets the six background layer sizes the stage starts from
// (2048 wide, 1024 high, each layer), in every frame of its wait, whatever the last area left.
#include <gtest/gtest.h>

#include "game/app/InstallGame.h"
#include "game/core/StageServices.h"
#include "game/core/cMapBase.h"
#include "game/core/cWorldMap.h"

namespace {

TEST(WorldMapLayers, EnteringAStageSetsTheLayerSizesTheStageStartsFrom) {
    InstallGame();
    worldMap = cWorldMap();
    worldMap.entering = 1;
    worldMap.sceneCounter = 10;  // still waiting: the stage does not start yet
    // What an area with a narrow background set left.
    mapBase.backWidth = mapBase.frontWidth = 1365.0f;
    mapBase.middleWidth = 1024.0f;
    mapBase.backHeight = mapBase.middleHeight = mapBase.frontHeight = 512.0f;
    worldMap.EnterStage();
    EXPECT_EQ(mapBase.backWidth, 2048.0f);
    EXPECT_EQ(mapBase.backHeight, 1024.0f);
    EXPECT_EQ(mapBase.middleWidth, 2048.0f);
    EXPECT_EQ(mapBase.middleHeight, 1024.0f);
    EXPECT_EQ(mapBase.frontWidth, 2048.0f);
    EXPECT_EQ(mapBase.frontHeight, 1024.0f);
    stageServices.Reset();
}

}  // namespace
