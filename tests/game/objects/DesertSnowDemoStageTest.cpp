// The demo world's desert and snow enemies played headless through the program's own frame: in stage
// 1-5's last room the sand monster's shot takes a heart, the cactus's arm grows down onto her, and she
// stomps the sand monster; on stage 1-4 she takes the ice orb, freezes the snowman and stands on the
// block of ice, rides the snowball as it rolls toward under her feet, and pushes it along the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/MagicCasts.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/desert/SabakuArijigoku.h"
#include "game/objects/desert/SabakuKaijuu.h"
#include "game/objects/desert/SabakuSaboten.h"
#include "game/objects/desert/SabakuTori.h"
#include "game/objects/snow/YukiKaijuu.h"
#include "game/objects/snow/Yukidama.h"
#include "game/objects/snow/Yukidaruma.h"
#include "game/objects/snow/Yukinko.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/AreaLines.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

constexpr int32_t kEnemyShot = 400;
constexpr int32_t kTalkEvent = 270;
constexpr int32_t kIceBlock = 34;

class DesertSnowDemoStage : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png",       "img/addeffect.png",  "img/particle.png", "img/mapchip/comon_mapchip.png",
                "img/commonobj.png",    "img/commonenemy01.png", "img/sabakuenemy.png", "img/yukienemy.png"};
    }
    // Through the road door into the next area, as the door does it.
    void GoToArea(int32_t area) {
        const mkdata::DemoStage* stage = nullptr;
        for (const mkdata::DemoStage& s : mkdata::DemoStages()) {
            if (s.world == 1 && s.stage == areaInfo.stage) stage = &s;
        }
        ASSERT_NE(stage, nullptr);
        const mkdata::CellPoint start = mkdata::DemoAreaStart(stage->areas[static_cast<size_t>(area - 1)]);
        areaInfo.targetArea = area;
        areaInfo.targetX = start.x;
        areaInfo.targetY = start.y;
        stagePlay.enterDoor = 1;
        ASSERT_TRUE(StepUntil(0, 300, [&] { return areaInfo.area == area && stagePlay.enterDoor == 0; }));
        for (int i = 0; i < 60; ++i) Step();  // the fade in
    }
    // Every object of these kinds leaves.
    static void Clear(std::initializer_list<int32_t> kinds) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            for (int32_t k : kinds) {
                if (o->kind == k) o->remove = 1;
            }
        }
    }
    static bool Alive(const cEnemyObjectBase* object) {
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o == object) return !o->remove && o->hp >= 1.0f;
        }
        return false;
    }
};

// Stage 1-5's last room: floor top at row 13's bottom.
constexpr float kDesertFloor = 40.0f * 13.0f;
// Stage 1-4, area 1 (the lake, taller than the desert room): its floor top, and the row of cells that
// stand on its floor.
float LakeFloor() {
    return 40.0f * static_cast<float>(mkdata::GroundRow(mkdata::FindDemoStage(1, 4)->areas[0]) - 1);
}
int32_t LakeRow() { return mkdata::FloorRow(mkdata::FindDemoStage(1, 4)->areas[0]); }

TEST_F(DesertSnowDemoStage, SandMonsterShotTakesAHeartAndSheStompsIt) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(5));
    ASSERT_NO_FATAL_FAILURE(GoToArea(2));
    Clear({SabakuTori::kKind, SabakuArijigoku::kKind, SabakuSaboten::kKind});  // the bird, the antlion and the cactus stay out of it
    player.AddLife();
    cEnemyObjectBase* monster = Find(SabakuKaijuu::kKind, Cell(mkdata::kDemoSandMonsterColumn), Cell(13));
    ASSERT_NE(monster, nullptr);
    // She stands on the floor left of it, clear of the hill: after its rest it spits straight at her.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(Cell(10), kDesertFloor));
    const int32_t life = player.life;
    bool shotSeen = false;
    ASSERT_TRUE(StepUntil(0, 400, [&] {
        for (const cEnemyObjectBase* o : objectManager.objects) shotSeen |= o->kind == kEnemyShot;
        return player.hurt != 0;
    })) << "a shot reached her";
    EXPECT_TRUE(shotSeen);
    EXPECT_EQ(player.life, life - 1);
    EXPECT_GT(std::fabs(monster->x - player.lastX), 40.0f) << "hurt by the shot, not by touching it";
    // Once her blinking is over, she drops onto it from above: the stomp fells it.
    ASSERT_TRUE(StepUntil(0, 400, [] { return player.invincibleFrames == 0 && player.onGround; }));
    player.SetPosition(static_cast<int32_t>(monster->x), static_cast<int32_t>(monster->y - 120.0f));
    ASSERT_TRUE(StepUntil(0, 60, [&] { return monster->stomped != 0 || !Alive(monster); }));
    ASSERT_TRUE(StepUntil(0, 200, [&] { return !Alive(monster); })) << "stomped to death";
    EXPECT_EQ(player.life, life - 1) << "the stomp cost nothing";
}

TEST_F(DesertSnowDemoStage, CactusArmGrowsDownOntoHer) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(5));
    ASSERT_NO_FATAL_FAILURE(GoToArea(2));
    Clear({SabakuTori::kKind, SabakuKaijuu::kKind, SabakuArijigoku::kKind, kEnemyShot});
    auto* cactus = Find<SabakuSaboten>(SabakuSaboten::kKind, Cell(mkdata::kDemoCactusColumn), Cell(mkdata::kDemoCactusRow));
    ASSERT_NE(cactus, nullptr);
    ASSERT_EQ(cactus->dir, 2);
    player.AddLife();
    ASSERT_NO_FATAL_FAILURE(PlaceOn(cactus->x, kDesertFloor));
    const int32_t life = player.life;
    int32_t longest = 0;
    ASSERT_TRUE(StepUntil(0, 600, [&] {
        longest = std::max(longest, cactus->Length());
        return player.hurt != 0;
    })) << "the arm reached her";
    EXPECT_EQ(player.life, life - 1);
    EXPECT_NE(cactus->param3, 0) << "while its arm is out";
    EXPECT_GE(cactus->boxBottom, player.lastY) << "its end down to her centre";
    EXPECT_GE(longest, 190);
}

TEST_F(DesertSnowDemoStage, SheFreezesTheSnowmanWithTheIceMagicAndStandsOnTheBlock) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(4));
    // The meeting by the start, the snow child, the snow monster and the flyers keep out of it.
    Clear({kTalkEvent, kEnemyShot, Yukinko::kKind, YukiKaijuu::kKind, 140, 142, 143});
    cEnemyObjectBase* snowman = Find(Yukidaruma::kKind, Cell(mkdata::kDemoSnowmanColumn), Cell(LakeRow()));
    ASSERT_NE(snowman, nullptr);
    // The ice orb on the way.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(Cell(mkdata::kDemoIceOrbColumn - 2), LakeFloor()));
    ASSERT_TRUE(StepUntil(kButtonRight | kButtonDash, 200, [] { return player.magic == magic::kIce; }));
    for (int i = 0; i < 10; ++i) Step();
    // It walks toward her; she casts when it comes near.
    bool cast = false;
    for (int i = 0; i < 900 && Alive(snowman) && !HasFatalFailure(); ++i) {
        const float dx = snowman->x - player.x;
        if (dx > 0.0f && dx < 220.0f && !cast) {
            if (!player.FacingRight()) {
                Step(kButtonRight);
                continue;
            }
            Step(kButtonMagic);
            cast = true;
        } else {
            Step();
            if (cast && player.castFrames == 0) cast = false;  // again if it missed
        }
    }
    ASSERT_FALSE(Alive(snowman)) << "the ice shot got it";
    EXPECT_EQ(snowman->lastHitKind, magic::kIce);
    const float where = snowman->x;
    cEnemyObjectBase* ice = nullptr;
    ASSERT_TRUE(StepUntil(0, 10, [&] {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kIceBlock && !o->remove) ice = o;
        }
        return ice != nullptr;
    })) << "frozen into a block of ice";
    EXPECT_NEAR(ice->x, where, 2.0f) << "where it stood";
    // The block is solid: she drops onto it and stands on its top.
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.castFrames == 0 && player.onGround; }));
    player.SetPosition(static_cast<int32_t>(ice->x), static_cast<int32_t>(ice->boxTop - 80.0f));
    Step();  // in the air
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));
    EXPECT_EQ(player.hitBottom, ice->boxTop) << "standing on the ice, not on the floor";
    EXPECT_LT(player.hitBottom, LakeFloor());
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(player.hitBottom, ice->boxTop) << "and stays there";
}

TEST_F(DesertSnowDemoStage, SheRidesTheSnowballAndPushesIt) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(4));
    Clear({kTalkEvent, kEnemyShot, Yukidaruma::kKind, Yukinko::kKind, YukiKaijuu::kKind, 140, 142, 143});
    auto* ball = Find<Yukidama>(Yukidama::kKind, Cell(mkdata::kDemoSnowballColumn), Cell(LakeRow()));
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->boxBottom, LakeFloor()) << "on the flat floor";

    // The ride: she lands on its top right of its centre; it rolls right, toward under her feet, and
    // she stays on it as it goes.
    player.SetPosition(static_cast<int32_t>(ball->x + 20.0f), static_cast<int32_t>(ball->boxTop - 60.0f));
    ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));
    EXPECT_EQ(player.hitBottom, ball->boxTop) << "standing on it, not on the floor";
    const float startX = ball->x;
    float fastest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Step();
        fastest = std::max(fastest, ball->vx);
        ASSERT_EQ(player.hitBottom, ball->boxTop) << "still on top, frame " << i;
    }
    EXPECT_GT(fastest, 0.0f);
    EXPECT_GT(ball->x, startX) << "rolled under her";
    EXPECT_GT(std::fabs(ball->spin), 0);

    // The push: from the floor left of it she walks into it, and it rolls on ahead of her.
    ball->vx = 0.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceOn(ball->x - 80.0f, LakeFloor(), 20));
    const float restX = ball->x;
    for (int i = 0; i < 90; ++i) Step(kButtonRight | kButtonDash);
    EXPECT_GT(ball->x, restX + 20.0f) << "pushed along";
    EXPECT_LT(player.hitRight, ball->boxRight) << "she stays behind it";
    EXPECT_LE(player.x, ball->boxLeft) << "never inside it";
}

}  // namespace
