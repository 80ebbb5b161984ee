// The heroine on the demo world's first stage, started as the title and the world map start it and
// played by a fixed script of buttons through stage play's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tests/support/DemoStageFiles.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

// The demo data's loose area files in a fresh folder made the current one, and its stage list loaded.
class DemoStage : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(files_.Make()); }
    // World 1, stage 1 from its beginning, as the world map starts it.
    void Start() {
        areaInfo.world = 1;
        areaInfo.stage = 1;
        stagePlay.StartStage();
    }

    StageHarness harness_;
    testsupport::DemoStageFiles files_;  // gone before the harness
};

// Area 1 of stage 1-1 (60 x 16 cells): the ground's top at y 520, a hill over x 200..360 with its top
// at 480, a gap over x 1120..1240 under a platform whose top is at 400, ice over x 2000..2200 and a
// wall whose face is at x 2320.
TEST_F(DemoStage, SheRunsAndJumpsAcrossTheFirstArea) {
    Start();
    ASSERT_EQ(mapBase.width, 2400);
    EXPECT_FLOAT_EQ(player.lastX, 100.0f);  // the start object's cell, 20 above its centre
    EXPECT_FLOAT_EQ(player.lastY, 480.0f);
    bool onHill = false;
    bool onPlatformOverGap = false;
    bool onIce = false;
    for (int frame = 1; frame <= 400; ++frame) {
        // Run right all the way; hold JUMP for 25 frames a little before the gap.
        harness_.Frame(frame >= 151 && frame <= 175 ? kButtonRight | kButtonJump : kButtonRight);
        ASSERT_EQ(stagePlay.miss, 0) << "frame " << frame;
        if (player.onGround && player.y == 450.0f) onHill = true;
        if (player.onGround && player.y == 370.0f && player.x > 1120.0f && player.x < 1240.0f) {
            onPlatformOverGap = true;
        }
        if (player.onIce) onIce = true;
    }
    EXPECT_TRUE(onHill);
    EXPECT_TRUE(onPlatformOverGap);
    EXPECT_TRUE(onIce);
    EXPECT_EQ(player.life, 1);
    // Stopped by the wall at the far end.
    EXPECT_FLOAT_EQ(player.x, 2320.0f - 12.0f);
    EXPECT_TRUE(player.blockedRight);
    EXPECT_FLOAT_EQ(player.y, 490.0f);
}

// Without the jump she runs into the gap, slides down its far side and falls out of the stage: the miss.
TEST_F(DemoStage, WithoutTheJumpTheGapIsAMiss) {
    Start();
    int missFrame = 0;
    bool againstFarSide = false;
    for (int frame = 1; frame <= 300 && missFrame == 0; ++frame) {
        harness_.Frame(kButtonRight);
        if (player.blockedRight && player.x == 1240.0f - 12.0f) againstFarSide = true;
        if (stagePlay.miss) missFrame = frame;
    }
    ASSERT_NE(missFrame, 0);
    EXPECT_TRUE(againstFarSide);
    EXPECT_EQ(player.life, 1 - cPlayer::kFatalDamage);
    // Her box had reached 200 below the map's bottom (640) when the fall was fatal.
    EXPECT_GE(player.lastY + 30.0f + 9.0f, 840.0f);
}

}  // namespace
