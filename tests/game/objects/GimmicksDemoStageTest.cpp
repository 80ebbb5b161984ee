// The demo world's gimmicks played headless through the program's own frame (window, device and frame
// loop on the virtual clock, resources loaded as at start-up, keys through the key map): on stage 1-2
// she rides the swinging lift across the wide gap; on 1-3 a spike takes a heart and the spring throws
// her up; on 1-5 she finds the invisible block over the gap from below and then stands on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/gimmicks/Bane.h"
#include "game/objects/gimmicks/KakusiBlock.h"
#include "game/objects/gimmicks/Lift_sayuu.h"
#include "game/objects/gimmicks/Toge_Normal.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"

namespace {

class GimmicksDemoStage : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png", "img/addeffect.png", "img/particle.png", "img/mapchip/comon_mapchip.png",
                "img/commonobj.png"};
    }
    // She stands a moment once she has landed.
    void PlaceOn(float x, float floorTop) { DemoStageProgram::PlaceOn(x, floorTop, 20); }
};

TEST_F(GimmicksDemoStage, OnStageOneTwoSheRidesTheSwingingLiftAcrossTheGap) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(2));
    auto* lift = Find<Lift_sayuu>(Lift_sayuu::kKind, Cell(mkdata::kDemoSwingLiftColumn), Cell(mkdata::kDemoSwingLiftRow));
    ASSERT_NE(lift, nullptr) << "the object file placed the lift";
    const float floorTop = lift->boxTop;
    const float gapLeft = 40.0f * 38.0f;  // the gap's cells are columns 39-45
    const float gapRight = gapLeft + 40.0f * mkdata::kDemoLiftGapCells;
    ASSERT_NO_FATAL_FAILURE(PlaceOn(gapLeft - 12.0f, floorTop));  // on the edge, clear of the orb before it

    // Wait for the lift at the near edge, step on, ride, and step off at the far edge.
    ASSERT_TRUE(StepUntil(0, 400, [&] { return lift->x - 60.0f < gapLeft + 4.0f && lift->vx < 0.0f; }));
    ASSERT_TRUE(StepUntil(kButtonRight | kButtonDash, 60, [&] { return lift->standing != 0; }))
        << "she walks onto it";
    // A few steps on toward its far end, then she lets it carry her.
    ASSERT_TRUE(StepUntil(kButtonRight | kButtonDash, 60, [&] { return player.lastX >= lift->x + 25.0f; }));
    for (int i = 0; i < 15; ++i) Step();
    const float boardX = player.lastX;
    int ridden = 0;
    ASSERT_TRUE(StepUntil(0, 400, [&] {
        ridden += lift->standing;
        return lift->x + 60.0f > gapRight - 4.0f;
    }));
    EXPECT_EQ(player.hitBottom, floorTop) << "her feet on its top all the way";
    EXPECT_GT(player.lastX, boardX + 80.0f) << "it carried her";
    EXPECT_GT(ridden, 30);
    // Off at the far edge, running.
    ASSERT_TRUE(StepUntil(kButtonRight, 120, [&] { return player.lastX > gapRight + 20.0f && player.onGround; }));
    EXPECT_EQ(player.hitBottom, floorTop) << "over the gap, on the floor beyond it";
}

TEST_F(GimmicksDemoStage, OnStageOneThreeASpikeTakesAHeartAndTheSpringThrowsHerUp) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    // The road to herself: the crawlers and the wind leave.
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind >= 400) o->remove = 1;
    }
    player.AddLife();
    ASSERT_EQ(player.life, 2);
    const float floorTop = 40.0f * 29.0f;  // the ground is row 30
    auto* spikes = Find<Toge_Normal>(Toge_Normal::kKind, Cell(mkdata::kDemoSpikeColumn), Cell(29));
    auto* spring = Find<Bane>(Bane::kKind, Cell(mkdata::kDemoSpringColumn), Cell(29));
    ASSERT_NE(spikes, nullptr);
    ASSERT_NE(spring, nullptr);

    // Walking right into the spikes costs her a heart.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(Cell(mkdata::kDemoSpikeColumn - 2), floorTop));
    ASSERT_TRUE(StepUntil(kButtonRight | kButtonDash, 120, [] { return player.hurt != 0; }));
    EXPECT_EQ(player.life, 1);
    EXPECT_LE(player.hitRight, spikes->boxLeft + 4.0f) << "at their side";
    // Away from them while the damage sequence runs out.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(Cell(mkdata::kDemoBurnerColumn - 1), floorTop));  // clear of the burner
    ASSERT_TRUE(StepUntil(0, 200, [] { return player.hurt == 0; }));

    // Dropped onto the strong spring, she is thrown far up.
    player.SetPosition(static_cast<int32_t>(spring->x), static_cast<int32_t>(spring->boxTop - 60.0f));
    ASSERT_TRUE(StepUntil(0, 60, [&] { return spring->look == Bane::kBouncing; }));
    EXPECT_EQ(player.vy, -28.0f) << "thrown";
    float top = player.lastY;
    for (int i = 0; i < 60; ++i) {
        Step();
        top = std::min(top, player.lastY);
    }
    EXPECT_LT(top, spring->boxTop - 30.0f - 600.0f);
    EXPECT_EQ(player.life, 1);
}

TEST_F(GimmicksDemoStage, OnStageOneFiveSheFindsTheInvisibleBlockFromBelowAndStandsOnIt) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(5));
    const float bx = Cell(mkdata::kDemoInvisibleBlockColumn);
    auto* block = Find<KakusiBlock>(KakusiBlock::kKind, bx, Cell(mkdata::kDemoInvisibleBlockRow));
    ASSERT_NE(block, nullptr);
    const float platformTop = 40.0f * 14.0f;  // the platform over the gap is row 15

    // Walking under it finds nothing; jumping straight up finds it.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(bx - 60.0f, platformTop));
    ASSERT_TRUE(StepUntil(kButtonRight | kButtonDash, 60, [&] { return player.lastX >= bx - 25.0f; }));
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.vx == 0.0f; }));
    ASSERT_NEAR(player.lastX, bx, 20.0f) << "right under it";
    EXPECT_EQ(block->dir, 0);
    EXPECT_EQ(block->solid, 0);
    float headAtFind = 0.0f;
    ASSERT_TRUE(StepUntil(kButtonJump, 40, [&] {
        if (block->dir == 1 && headAtFind == 0.0f) headAtFind = player.hitTop;
        return block->dir == 1;
    }));
    EXPECT_EQ(block->solid, 1);
    EXPECT_EQ(headAtFind, block->y + 20.0f + 1.0f) << "her head stopped just under it";
    ASSERT_TRUE(StepUntil(0, 120, [&] { return player.onGround && player.hitBottom == platformTop; }));

    // Now she jumps onto it from the side.
    ASSERT_TRUE(StepUntil(kButtonLeft | kButtonDash, 60, [&] { return player.lastX <= bx - 50.0f; }));
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.vx == 0.0f; }));
    // Straight up, and across once her feet are above its top.
    bool stood = false;
    for (int i = 0; i < 200 && !stood && !HasFatalFailure(); ++i) {
        uint16_t buttons = i < 20 ? kButtonJump : 0;
        if (player.hitBottom < block->boxTop - 2.0f && player.lastX < bx - 8.0f) buttons |= kButtonRight | kButtonDash;
        Step(buttons);
        stood = player.onGround && player.hitBottom == block->boxTop;
    }
    ASSERT_TRUE(stood) << "she stands on it";
    EXPECT_NEAR(player.lastX, bx, 32.0f);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(player.hitBottom, block->boxTop) << "and stays there";
}

}  // namespace
