// The demo world's castle played headless through the program's own frame, on stage 1-6 (the tower):
// in area 1 she climbs the ladder up onto its ledge, rides the conveyor belt, is thrown by the
// electric ball and takes a knight's sword; in area 2 she stomps a sheep butler let out by the pen, and
// the sheep boss's count sees it once. Stage 1-4's upward scroll holds the angels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/castle/Armor.h"
#include "game/objects/castle/BeltConvear.h"
#include "game/objects/castle/BiriUsa.h"
#include "game/objects/castle/Hasigo.h"
#include "game/objects/sheep/HitujiShituji.h"
#include "game/objects/sheep/Hituji_Start.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

class CastleDemoStage : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png",          "img/addeffect.png",    "img/particle.png",
                "img/mapchip/comon_mapchip.png", "img/commonobj.png", "img/commonenemy01.png",
                "img/shiroenemy.png",      "img/enemy_panic.png",  "img/usagi.png",
                "img/mizuumienemy.png"};
    }
    // The castle's hall to herself but for the kinds named.
    static void KeepOnly(std::initializer_list<int32_t> kinds) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            bool keep = o->kind == Hasigo::kKind || o->kind == 220;  // ladders and doors stay
            for (int32_t k : kinds) keep |= o->kind == k;
            if (!keep) o->remove = 1;
        }
    }
    static int CountKind(int32_t kind) {
        int n = 0;
        for (const cEnemyObjectBase* o : objectManager.objects) n += o->kind == kind && !o->remove;
        return n;
    }
    static constexpr float kFloorTop = 40.0f * 57.0f;  // area 1's floor (ground row 58)
};

TEST_F(CastleDemoStage, TheTowersHallHoldsTheCastlesEnemiesAndFixtures) {
    ASSERT_NO_FATAL_FAILURE(Enter(mkdata::kDemoCastleStage));
    struct Kind {
        int32_t kind;
        int count;
    };
    // The ledge's ladder (floor to ledge) and the chain ladder share a kind field.
    const int ladders = (57 - mkdata::kDemoLedgeRow + 1) + (mkdata::kDemoLedgeRow - mkdata::kDemoUpperLedgeRow);
    for (const Kind k : {Kind{Armor::kKind, 2}, Kind{117, 1}, Kind{118, 2}, Kind{119, 1}, Kind{Hasigo::kKind, ladders},
                         Kind{110, 1}, Kind{BeltConvear::kKind, mkdata::kDemoBeltTo - mkdata::kDemoBeltFrom + 1},
                         Kind{BiriUsa::kKind, 1}}) {
        EXPECT_EQ(CountKind(k.kind), k.count) << k.kind;
    }
}

TEST_F(CastleDemoStage, SheClimbsTheLadderUpAndDownAndGetsOffOntoTheLedge) {
    ASSERT_NO_FATAL_FAILURE(Enter(mkdata::kDemoCastleStage));
    KeepOnly({});
    const float ladderX = Cell(mkdata::kDemoLadderColumn);
    const float ledgeTop = 40.0f * static_cast<float>(mkdata::kDemoLedgeRow - 1);
    ASSERT_NO_FATAL_FAILURE(PlaceOn(ladderX, kFloorTop, 2));
    ASSERT_FALSE(player.onLadder);

    // UP at the ladder: she takes hold and climbs 2 a frame. (Keys held reach the game a frame later,
    // so each change of keys is given a frame before measuring.)
    ASSERT_TRUE(StepUntil(kButtonUp, 5, [] { return player.onLadder != 0; }));
    Step(kButtonUp);
    float y = player.lastY;
    for (int i = 0; i < 20; ++i) Step(kButtonUp);
    EXPECT_FLOAT_EQ(y - player.lastY, 40.0f);
    EXPECT_EQ(player.anim, cPlayer::kPoseClimbUp);
    // DOWN climbs back down; nothing held, she hangs still.
    Step(kButtonDown);
    y = player.lastY;
    for (int i = 0; i < 10; ++i) Step(kButtonDown);
    EXPECT_FLOAT_EQ(player.lastY - y, 20.0f);
    EXPECT_TRUE(player.onLadder);
    Step();
    const float hangY = player.lastY;
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(player.lastY, hangY);
    EXPECT_TRUE(player.onLadder);
    EXPECT_EQ(player.anim, cPlayer::kPoseOnLadder);

    // Up to the top: past the ladder's top she lets go and comes to stand on the ledge.
    ASSERT_TRUE(StepUntil(kButtonUp, 200, [] { return player.onLadder == 0; }));
    EXPECT_LT(player.hitBottom, ledgeTop + 2.0f);
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));
    EXPECT_EQ(player.hitBottom, ledgeTop);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(player.hitBottom, ledgeTop) << "she stays on the ledge";
    EXPECT_FALSE(player.onLadder);
}

TEST_F(CastleDemoStage, TheConveyorBeltCarriesHerRight) {
    ASSERT_NO_FATAL_FAILURE(Enter(mkdata::kDemoCastleStage));
    KeepOnly({BeltConvear::kKind});
    const float beltTop = kFloorTop - 40.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceOn(Cell(mkdata::kDemoBeltFrom + 1), beltTop, 5));
    ASSERT_EQ(player.hitBottom, beltTop);
    const float x0 = player.lastX;
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_TRUE(player.beltCarried);
        EXPECT_EQ(player.hitBottom, beltTop) << "standing on it";
    }
    EXPECT_FLOAT_EQ(player.lastX - x0, 20.0f * mkdata::kDemoBeltSpeed);
}

TEST_F(CastleDemoStage, TheElectricBallThrowsHerWithoutAHurt) {
    ASSERT_NO_FATAL_FAILURE(Enter(mkdata::kDemoCastleStage));
    KeepOnly({BiriUsa::kKind});
    const float ballX = Cell(mkdata::kDemoElectricBallColumn) + 20.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceOn(ballX - 70.0f, kFloorTop));
    const int32_t life = player.life;
    // She walks into it as it comes down.
    bool thrown = false;
    float speed = 0.0f;
    for (int i = 0; i < 400 && !thrown && !HasFatalFailure(); ++i) {
        Step(player.lastX < ballX - 30.0f ? kButtonRight : 0);
        speed = std::hypot(player.vx, player.vy);
        thrown = speed > 14.0f;
    }
    ASSERT_TRUE(thrown) << "the ball met her";
    EXPECT_NEAR(speed, BiriUsa::kThrowSpeed, 0.01f);
    EXPECT_LT(player.vx, 0.0f) << "away from the ball";
    EXPECT_EQ(player.life, life);
    EXPECT_FALSE(player.hurt);
    const float x = player.lastX;
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_LT(player.lastX, x - 20.0f) << "flung away";
}

TEST_F(CastleDemoStage, TheKnightsSwordTakesAHeart) {
    ASSERT_NO_FATAL_FAILURE(Enter(mkdata::kDemoCastleStage));
    KeepOnly({Armor::kKind});
    player.AddLife();
    const float knightX = Cell(mkdata::kDemoKnightColumn);
    ASSERT_NO_FATAL_FAILURE(PlaceOn(knightX - 60.0f, kFloorTop));
    const int32_t life = player.life;
    ASSERT_TRUE(StepUntil(0, 300, [] { return player.hurt != 0; })) << "the swing reached her";
    EXPECT_EQ(player.life, life - 1);
}

TEST_F(CastleDemoStage, SheStompsASheepLetOutOfThePenAndTheCountSeesItOnce) {
    ASSERT_NO_FATAL_FAILURE(Enter(mkdata::kDemoCastleStage));
    areaInfo.targetArea = 2;
    areaInfo.targetX = 40 * 3;
    areaInfo.targetY = 40 * 13;
    stagePlay.enterDoor = 1;
    ASSERT_TRUE(StepUntil(0, 400, [] { return areaInfo.area == 2; }));
    player.AddLife();
    ASSERT_NE(Find(Hituji_Start::kKind, Cell(mkdata::kDemoPenColumn), Cell(13)), nullptr);
    // Wait for a sheep on the floor right of the gap.
    cEnemyObjectBase* sheep = nullptr;
    ASSERT_TRUE(StepUntil(0, 600, [&] {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == HitujiShituji::kKind && o->onGround) sheep = o;
        }
        return sheep != nullptr;
    }));
    // It stops to look round (as its random turns stop it), and she drops onto it from just above.
    static_cast<HitujiShituji*>(sheep)->walkSpeed = 0.0f;
    sheep->vx = 0.0f;
    player.SetPosition(static_cast<int32_t>(sheep->x), static_cast<int32_t>(sheep->boxTop - 45.0f));
    int counted = 0;
    bool stomped = false;
    bool gone = false;
    for (int i = 0; i < 200 && !HasFatalFailure() && !gone; ++i) {
        Step();
        gone = true;  // until found: a removed sheep has been deleted
        for (const cEnemyObjectBase* o : objectManager.objects) {
            counted += o->kind == HitujiShituji::kKind && o->param3 == HitujiShituji::kTagKnockedOut;
            gone &= o != sheep;
        }
        if (!gone) stomped |= sheep->stomped != 0;
    }
    EXPECT_TRUE(stomped);
    EXPECT_TRUE(gone) << "it falls away and goes";
    EXPECT_EQ(counted, 1) << "the boss's count sees the knocked-out sheep once";
    EXPECT_FALSE(player.hurt) << "a stomp, not a hit";
}

TEST_F(CastleDemoStage, TheLakesUpwardScrollHoldsTheAngels) {
    ASSERT_NO_FATAL_FAILURE(Enter(4));
    areaInfo.targetArea = 2;
    areaInfo.targetX = 40 * 3;
    areaInfo.targetY = 40 * 45;
    stagePlay.enterDoor = 1;
    ASSERT_TRUE(StepUntil(0, 400, [] { return areaInfo.area == 2; }));
    for (const mkdata::DemoAngel& a : mkdata::kDemoAngels) {
        const cEnemyObjectBase* angel = nullptr;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == a.kind && o->spawnX == Cell(a.column)) angel = o;
        }
        ASSERT_NE(angel, nullptr) << a.kind;
        EXPECT_EQ(angel->vx, a.speed) << a.kind;
    }
}

}  // namespace
