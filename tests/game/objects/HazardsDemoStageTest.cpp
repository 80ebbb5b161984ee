// The demo world's hazards played headless through the program's own frame: on stage 1-3 the slow
// wall spike grows down to her at its rhythm and takes a heart, and the spawner's rabbit drops to the
// floor, where she waits for it and fells it with the staff; on 1-5 she sinks into the quicksand
// pit and hops out of it; on 1-2 the breezy hill's wind pushes her for its lifetime and then stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "game/objects/hazards/EnemyMakeObject.h"
#include "game/objects/hazards/FieldWind.h"
#include "game/objects/hazards/Nobitoge.h"
#include "game/objects/hazards/Ryuusa.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

class HazardsDemoStage : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png",    "img/addeffect.png",     "img/particle.png", "img/mapchip/comon_mapchip.png",
                "img/commonobj.png", "img/commonenemy01.png", "img/frontobj.png", "img/usagi.png"};
    }
};

TEST_F(HazardsDemoStage, OnStageOneThreeTheSlowWallSpikeTakesAHeartAtItsRhythm) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind >= 400) o->remove = 1;  // the crawlers and the wind leave her alone
    }
    player.AddLife();
    cEnemyObjectBase* spike = Find(Nobitoge::kKind, Cell(mkdata::kDemoSlowWallSpikeColumn), Cell(mkdata::kDemoWallSpikeRow));
    ASSERT_NE(spike, nullptr);
    ASSERT_EQ(spike->param4, 0) << "the slow one";
    const float floorTop = 40.0f * 29.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceOn(spike->x, floorTop));
    // She stands under it: it rests, then grows down to her and she loses a heart.
    int hurtAt = -1;
    bool restedFirst = false;
    for (int i = 0; i < 900 && hurtAt < 0 && !HasFatalFailure(); ++i) {
        restedFirst |= spike->param3 == 0 && player.life == 2;
        Step();
        if (player.hurt) hurtAt = i;
    }
    ASSERT_GE(hurtAt, 0) << "the spike reached her";
    EXPECT_TRUE(restedFirst);
    EXPECT_EQ(player.life, 1);
    EXPECT_EQ(spike->param3, 1) << "while it grew";
    EXPECT_GE(spike->y + static_cast<float>(spike->halfWidth), player.lastY) << "its point at her centre";
}

TEST_F(HazardsDemoStage, OnStageOneThreeTheSpawnersRabbitFallsToTheStaff) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(3));
    // The crawlers, the wind and the wall spikes leave the two of them alone.
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind >= 400 || o->kind == Nobitoge::kKind) o->remove = 1;
    }
    player.AddLife();
    cEnemyObjectBase* spawner =
        Find(EnemyMakeObject::kKind, Cell(mkdata::kDemoSpawnerColumn), Cell(mkdata::kDemoSpawnerRow));
    ASSERT_NE(spawner, nullptr);
    auto child = []() -> cEnemyObjectBase* {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == mkdata::kDemoSpawnerChild && !o->remove) return o;
        }
        return nullptr;
    };
    ASSERT_EQ(child(), nullptr) << "no rabbit before the spawner makes one";
    // She waits on the floor below the platform, where its rabbit lands and walks.
    const float floorTop = 40.0f * 29.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceOn(Cell(mkdata::kDemoSpawnerColumn - 4), floorTop));
    ASSERT_TRUE(StepUntil(0, 400, [&] { return child() != nullptr; })) << "the spawner made its rabbit";
    cEnemyObjectBase* rabbit = child();
    EXPECT_EQ(rabbit->vx, spawner->vx) << "thrown the way the spawner faces";
    EXPECT_LT(rabbit->x, spawner->x);

    // The staff on it once it walks the floor before her.
    bool struck = false;
    for (int i = 0; i < 1500 && !struck && !HasFatalFailure(); ++i) {
        const bool level = std::fabs(rabbit->y + 20.0f - player.hitBottom) < 30.0f && rabbit->onGround;
        const float dx = rabbit->x - player.x;
        if (level && std::fabs(dx) < 60.0f && (dx > 0.0f) == player.FacingRight()) {
            Step(kButtonMagic);
            Step();
            struck = rabbit->hp < 1.0f;
        } else if (level && std::fabs(dx) > 50.0f) {
            Step((dx > 0.0f ? kButtonRight : kButtonLeft) | kButtonDash);
        } else if (level) {
            Step(dx > 0.0f ? kButtonRight : kButtonLeft);  // turn to face it
        } else {
            Step();
        }
    }
    EXPECT_TRUE(struck) << "she felled the spawner's rabbit";
    EXPECT_GE(player.life, 1);
}

TEST_F(HazardsDemoStage, OnStageOneFiveSheSinksIntoTheQuicksandAndHopsOut) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(5));
    // The pit to herself: the ruins' wizards and their shots leave.
    for (cEnemyObjectBase* o : objectManager.objects) {
        if ((o->kind >= 40 && o->kind <= 48) || o->kind >= 400) o->remove = 1;
    }
    const int32_t pit = mkdata::kDemoQuicksandColumn;
    ASSERT_NE(Find(Ryuusa::kKind, Cell(pit), Cell(18)), nullptr);
    const float floorTop = 40.0f * 17.0f;
    const float pitLeft = 40.0f * (pit - 1);
    const float pitRight = pitLeft + 120.0f;
    ASSERT_NO_FATAL_FAILURE(PlaceOn(pitLeft - 30.0f, floorTop));

    // In: she walks over the edge and sinks slowly (a fall above the sinking speed plus 2 is cut).
    ASSERT_TRUE(StepUntil(kButtonRight | kButtonDash, 60, [&] { return player.lastX > pitLeft + 30.0f; }));
    float fastest = 0.0f;
    float deepest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Step();
        if (player.lastX > pitLeft) fastest = std::max(fastest, player.vy);
        deepest = std::max(deepest, player.hitBottom);
    }
    EXPECT_LE(fastest, mkdata::kDemoQuicksandSinking + 2.0f);
    EXPECT_GT(deepest, floorTop + 30.0f) << "sunk in";

    // Out: pressing JUMP again and again, each hop at most 3 pixels a frame, until she stands beyond it.
    float quickestRise = 0.0f;
    bool out = false;
    for (int i = 0; i < 400 && !out && !HasFatalFailure(); ++i) {
        Step((i % 2 == 0 ? kButtonJump : 0) | kButtonRight | kButtonDash);
        if (player.hitBottom > floorTop) quickestRise = std::min(quickestRise, player.vy);
        out = player.lastX > pitRight + 15.0f && player.onGround && player.hitBottom == floorTop;
    }
    EXPECT_TRUE(out) << "at " << player.lastX << ", " << player.hitBottom;
    EXPECT_GE(quickestRise, -3.0f);
}

TEST_F(HazardsDemoStage, OnStageOneTwoTheWindPushesHerForItsLifetime) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(2));
    cEnemyObjectBase* wind = nullptr;
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == FieldWind::kKind) wind = o;
    }
    ASSERT_NE(wind, nullptr);
    ASSERT_FLOAT_EQ(wind->vx, mkdata::kDemoWindPush);
    // In the air only the push counts: her drift grows by it while she falls from high up.
    player.SetPosition(static_cast<int32_t>(Cell(11)), 100);  // clear of the orbs
    Step();
    const float vx0 = player.vx;
    Step();
    EXPECT_NEAR(player.vx - vx0, mkdata::kDemoWindPush, 1e-4f);
    auto windBlows = [] {
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == FieldWind::kKind) return true;
        }
        return false;
    };
    for (int i = 0; i < mkdata::kDemoWindFrames - 100; ++i) Step();
    EXPECT_TRUE(windBlows()) << "it blows for its lifetime";
    ASSERT_TRUE(StepUntil(0, 200, [&] { return !windBlows(); })) << "and is gone after it";
}

}  // namespace
