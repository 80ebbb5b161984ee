// The demo world's first stage played from its start to its goal through stage play's frame: coins
// and an extra life on the way, the checkpoint, a jump for the heart, the door into area 2 and the
// goal there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cGameData.h"
#include "tests/support/DemoStageFiles.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"

namespace {

using testsupport::StageHarness;

class DemoTour : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(files_.Make());
        gameData = cGameData{};
    }
    void TearDown() override { gameData = cGameData{}; }

    StageHarness harness_;
    testsupport::DemoStageFiles files_;  // gone before the harness
};

constexpr float GoalsCell(int32_t n) { return 40.0f * static_cast<float>(n) - 20.0f; }

TEST_F(DemoTour, FromTheStartThroughTheDoorToTheGoal) {
    areaInfo.world = 1;
    areaInfo.stage = 1;
    stagePlay.StartStage();
    ASSERT_EQ(areaInfo.area, 1);

    const float heartX = GoalsCell(mkdata::kDemoHeartColumn);
    const float doorX = GoalsCell(mkdata::kDemoDoorColumn);
    bool heartJump = false;
    int32_t heartJumpFrames = 0;
    int32_t doorFrame = 0;
    int32_t areaTwoFrame = 0;
    int32_t clearFrame = 0;
    for (int32_t frame = 1; frame <= 1500 && clearFrame == 0; ++frame) {
        uint16_t buttons = 0;
        if (areaInfo.area == 1) {
            if (frame <= 175) {
                // Run right and over the gap, as far as the platform above it.
                buttons = frame >= 151 ? kButtonRight | kButtonJump : kButtonRight;
            } else if (!heartJump && player.x < heartX - 70.0f) {
                buttons = kButtonRight;
            } else if (heartJumpFrames < 20) {
                // The heart hangs three cells up: jump for it.
                heartJump = true;
                ++heartJumpFrames;
                buttons = kButtonRight | kButtonJump;
            } else if (!player.onGround) {
                buttons = kButtonRight;
            } else if (player.x < doorX - 24.0f) {
                buttons = kButtonRight;
            } else if (player.x > doorX + 24.0f) {
                buttons = kButtonLeft;  // the jump carried her past the door
            } else if (player.vx == 0.0f && std::fabs(player.x - doorX) <= 20.0f && doorFrame == 0) {
                buttons = kButtonUp;
                doorFrame = frame;
            }
        } else {
            if (areaTwoFrame == 0) areaTwoFrame = frame;
            buttons = kButtonRight;
        }
        harness_.Frame(buttons);
        ASSERT_EQ(stagePlay.miss, 0) << "frame " << frame;
        if (stagePlay.stageClear) clearFrame = frame;
    }

    // The coins over the gap and on the way, the extra life and the heart.
    EXPECT_EQ(player.money, 6 * 5);
    EXPECT_EQ(player.lives, 1);
    EXPECT_EQ(player.life, 2);
    // The checkpoint, recorded 30 above the sign.
    EXPECT_EQ(gameData.checkpoint.set, 1);
    EXPECT_EQ(gameData.checkpoint.x, GoalsCell(mkdata::kDemoCheckpointColumn));
    EXPECT_EQ(gameData.checkpoint.area, 1);
    // Through the door into area 2: the door's own frame is the first of the 54, and the new area is
    // there from the frame after the 54th.
    ASSERT_NE(doorFrame, 0);
    EXPECT_EQ(areaTwoFrame, doorFrame + 54);
    EXPECT_EQ(areaInfo.area, 2);
    // And the goal.
    ASSERT_NE(clearFrame, 0);
    EXPECT_EQ(stagePlay.stageClear, 1);
    EXPECT_EQ(stagePlay.secretExit, 0);
    EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, 1)], 1);
    EXPECT_GT(player.lastX, 1020.0f + 40.0f);
    EXPECT_LT(player.lastX, 1020.0f + 70.0f);

    // The goal's flags carry stage play's clear sequence through to the exit to the world map.
    int32_t exitFrame = 0;
    for (int32_t frame = 1; frame <= 400 && exitFrame == 0; ++frame) {
        harness_.Frame();
        if (stagePlay.toWorldMap) exitFrame = frame;
    }
    EXPECT_NE(exitFrame, 0);
}

}  // namespace
