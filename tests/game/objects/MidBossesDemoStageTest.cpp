// The demo world's stage 1-5 played headless through the program's own frame past the desert room:
// she goes through its road door into the mid-boss's hall, beats the boxing mid-boss with the staff
// (its gauge empties, twenty coins fall, its door appears once at its fixed place), takes that door
// into the last room, breaks the crystal there with the great staff's swing and reaches the goal.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/items/MagicGet.h"
#include "game/objects/midbosses/ChuubosuPanchi.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

constexpr int32_t kCoinKind = 100;
constexpr int32_t kDoorKind = 220;
constexpr int32_t kCrystal = 417;
constexpr int32_t kGreatStaff = 26;

class MidBossDemoStage : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png",      "img/addeffect.png",
                "img/particle.png",    "img/mapchip/comon_mapchip.png",
                "img/commonobj.png",   "img/commonenemy01.png",
                "img/sabakuenemy.png", "img/system/boss_system.png"};
    }
    static const mkdata::DemoStage& StageFive() {
        for (const mkdata::DemoStage& s : mkdata::DemoStages()) {
            if (s.world == 1 && s.stage == mkdata::kDemoMidBossStage) return s;
        }
        return mkdata::DemoStages().front();
    }
    static const mkdata::DemoArea& Area(int32_t number) {
        for (const mkdata::DemoArea& a : StageFive().areas) {
            if (a.number == number) return a;
        }
        return StageFive().areas.front();
    }
    // The floor's top in an area: the top of its ground row.
    static float FloorTop(int32_t area) { return 40.0f * static_cast<float>(Area(area).height - 2) - 40.0f; }
    static std::vector<cEnemyObjectBase*> OfKind(int32_t kind) {
        std::vector<cEnemyObjectBase*> out;
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind && !o->remove) out.push_back(o);
        }
        return out;
    }
    static void Clear(std::initializer_list<int32_t> kinds) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            for (int32_t k : kinds) {
                if (o->kind == k) o->remove = 1;
            }
        }
    }
    // Walks her to `x` and presses UP there until the area changes to `to`.
    void TakeDoorAt(float x, int32_t to) {
        for (int i = 0; i < 900 && !HasFatalFailure() && areaInfo.area != to; ++i) {
            player.invincible = 1;
            uint16_t b = 0;
            if (player.x < x - 12.0f) {
                b = kButtonRight;
            } else if (player.x > x + 12.0f) {
                b = kButtonLeft;
            } else if (player.vx == 0.0f && player.onGround && stagePlay.enterDoor == 0 && i % 2 == 0) {
                b = kButtonUp;
            }
            Step(b);
        }
        ASSERT_EQ(areaInfo.area, to) << "through the door at " << x;
        ASSERT_TRUE(StepUntil(0, 200, [] { return stagePlay.enterDoor == 0 && player.onGround; }));
    }
};

TEST_F(MidBossDemoStage, SheBeatsTheMidBossTakesItsDoorBreaksTheCrystalAndReachesTheGoal) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(Enter(mkdata::kDemoMidBossStage));
    // Into the desert room, its enemies out of the way, and on through its road door into the hall.
    const mkdata::CellPoint desertStart = mkdata::DemoAreaStart(Area(2));
    areaInfo.targetArea = 2;
    areaInfo.targetX = 40 * desertStart.x;
    areaInfo.targetY = 40 * (desertStart.y - 1);
    stagePlay.enterDoor = 1;
    ASSERT_TRUE(StepUntil(0, 300, [] { return areaInfo.area == 2 && stagePlay.enterDoor == 0; }));
    Clear({81, 82, 83, 86, 87, 400});
    const float roadDoor = Cell(mkdata::DemoRoadDoorColumn(Area(2), Area(mkdata::kDemoMidBossHall)));
    // The door stands on the ice before the room's end: she is put down right at it.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(roadDoor, FloorTop(2)));
    ASSERT_NO_FATAL_FAILURE(TakeDoorAt(roadDoor, mkdata::kDemoMidBossHall));

    EXPECT_EQ(player.hitBottom, FloorTop(mkdata::kDemoMidBossHall))
        << "the road door lets her out on the floor";
    // The hall: the mid-boss on its floor, no door yet.
    auto* boss = Find<ChuubosuPanchi>(ChuubosuPanchi::kKind, Cell(mkdata::kDemoMidBossColumn),
                                      Cell(Area(mkdata::kDemoMidBossHall).height - 3));
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(OfKind(kDoorKind).empty()) << "the defeat is the hall's only way on";
    const size_t coinsBefore = OfKind(kCoinKind).size();
    std::vector<int32_t> fills;
    size_t coinsAtDefeat = 0;
    bool defeated = false;
    for (int i = 0; i < 3000 && !HasFatalFailure() && !defeated; ++i) {
        // The orbs of the magic she knocks out are taken away, so that MAGIC stays the staff.
        Clear({MagicGet::kKind});
        player.invincible = 1;
        const float dx = boss->x - player.lastX;
        uint16_t b = 0;
        if (std::fabs(dx) > 60.0f) {
            b = dx > 0.0f ? kButtonRight : kButtonLeft;
        } else if (player.FacingRight() != (dx > 0.0f) && player.magicActive == 0) {
            b = dx > 0.0f ? kButtonRight : kButtonLeft;
        } else if (i % 4 == 0) {
            b = kButtonMagic;
        }
        Step(b);
        if (fills.empty() || fills.back() != stagePlay.midBossGaugeFill)
            fills.push_back(stagePlay.midBossGaugeFill);
        if (boss->hp <= 0.0f) {
            defeated = true;
            coinsAtDefeat = OfKind(kCoinKind).size();
        }
    }
    ASSERT_TRUE(defeated) << "the staff beat it";
    EXPECT_EQ(coinsAtDefeat - coinsBefore, 20u) << "twenty coins in the frame of the killing hit";
    std::vector<cEnemyObjectBase*> coins = OfKind(kCoinKind);
    std::vector<float> coinY;
    for (size_t i = coinsBefore; i < coins.size(); ++i) coinY.push_back(coins[i]->y);
    const std::vector<cEnemyObjectBase*> doors = OfKind(kDoorKind);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(doors[0]->spawnX, 600.0f);
    EXPECT_EQ(doors[0]->spawnY, 660.0f);
    EXPECT_EQ(doors[0]->boxBottom, FloorTop(mkdata::kDemoMidBossHall))
        << "the door stands on the hall's floor";
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(stagePlay.midBossGaugeFill, 0) << "the gauge empties";
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), 90) << "full at first";
    int falling = 0;
    coins = OfKind(kCoinKind);
    for (size_t i = 0; i < coinY.size() && coinsBefore + i < coins.size(); ++i) {
        falling += coins[coinsBefore + i]->y > coinY[i];
    }
    EXPECT_GT(falling, 10) << "the coins fall";
    EXPECT_EQ(OfKind(kDoorKind).size(), 1u) << "one door, once";
    ASSERT_NO_FATAL_FAILURE(TakeDoorAt(600.0f, mkdata::kDemoMidBossHall + 1));
    EXPECT_LT(player.x, 80.0f) << "out at the door's cell";
    EXPECT_EQ(player.hitBottom, FloorTop(mkdata::kDemoMidBossHall + 1));

    // The last room: the crystal turret.
    const ObjectKind* crystalRow = ObjectKindTable::Find(kCrystal);
    ASSERT_NE(crystalRow, nullptr);
    ASSERT_NE(crystalRow->make, nullptr) << "the crystal is a live object";
    const std::vector<cEnemyObjectBase*> crystals = OfKind(kCrystal);
    ASSERT_EQ(crystals.size(), 1u);
    const cEnemyObjectBase* crystal = crystals[0];
    const float crystalX = crystal->x;
    // The great staff on the way.
    ASSERT_TRUE(StepUntil(kButtonRight, 400, [] {
        player.invincible = 1;
        return player.magic == kGreatStaff;
    }));
    bool broken = false;
    for (int i = 0; i < 600 && !HasFatalFailure() && !broken; ++i) {
        player.invincible = 1;
        const float dx = crystalX - 40.0f - player.lastX;
        uint16_t b = 0;
        if (std::fabs(dx) > 10.0f) {
            b = dx > 0.0f ? kButtonRight : kButtonLeft;
        } else if (!player.FacingRight() && player.magicActive == 0) {
            b = kButtonRight;
        } else if (i % 8 == 0) {
            b = kButtonMagic;
        }
        Step(b);
        broken = OfKind(kCrystal).empty();
    }
    ASSERT_TRUE(broken) << "the great swing broke it";
    // On to the goal, over the gap.
    const float gapLeft =
        40.0f * static_cast<float>(Area(mkdata::kDemoMidBossHall + 1).width / 2 - 1) - 40.0f;
    int jumpFrames = 0;
    for (int i = 0; i < 1500 && !HasFatalFailure() && !stagePlay.stageClear; ++i) {
        player.invincible = 1;
        // From the gap's edge a long jump: JUMP held for 20 frames.
        if (jumpFrames == 0 && player.onGround && player.x >= gapLeft - 40.0f && player.x < gapLeft)
            jumpFrames = 20;
        Step(jumpFrames > 0 ? kButtonRight | kButtonJump : kButtonRight);
        if (jumpFrames > 0) --jumpFrames;
    }
    EXPECT_NE(stagePlay.stageClear, 0) << "the goal";
}

}  // namespace
