// The demo world's meadow (stage 1-2, area 3) played headless through the program's own frame with its
// field enemies: the archer's arrow costs the heroine a heart; her staff strikes down the dwarf, whose
// magic falls out as an orb; she drops onto the snake and stomps it.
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
#include "game/objects/bullets/EnemyBullet.h"
#include "game/objects/field/ArrowGirl.h"
#include "game/objects/field/Hebisan.h"
#include "game/objects/field/Kobitosan.h"
#include "game/objects/items/MagicGet.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"

namespace {

constexpr int32_t kMeadowFloorRow = 13;  // the meadow is 16 cells tall: the ground is its 14th row
constexpr float kMeadowFloorTop = 40.0f * kMeadowFloorRow;

class FieldEnemiesDemoStage : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png", "img/addeffect.png", "img/particle.png", "img/mapchip/comon_mapchip.png",
                "img/commonenemy01.png"};
    }

    // Stage 1-2, into its meadow as the scrolling run's door leads, the heroine with two hearts and
    // only the enemy of `keep` left of the field enemies.
    void EnterMeadow(int32_t keep) {
        Enter(mkdata::kDemoFieldStage);
        if (HasFatalFailure()) return;
        areaInfo.targetArea = mkdata::kDemoFieldArea;
        areaInfo.targetX = 40 * 3;
        areaInfo.targetY = 40 * kMeadowFloorRow;
        stagePlay.enterDoor = 1;
        ASSERT_TRUE(StepUntil(0, 400, [] { return areaInfo.area == mkdata::kDemoFieldArea; }));
        ASSERT_TRUE(StepUntil(0, 60, [] { return player.onGround != 0; }));
        int32_t kept = 0;
        for (cEnemyObjectBase* o : objectManager.objects) {
            const bool enemy = (o->kind >= 33 && o->kind <= 90) || o->kind >= EnemyBullet::kKind;
            if (!enemy) continue;
            if (o->kind == keep) {
                ++kept;
            } else {
                o->remove = 1;
            }
        }
        ASSERT_GT(kept, 0) << "the object file placed kind " << keep;
        player.AddLife();
        ASSERT_EQ(player.life, 2);
    }
};

TEST_F(FieldEnemiesDemoStage, TheArchersArrowCostsHerAHeart) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(EnterMeadow(ArrowGirl::kKind));
    // She is placed 20 above her cell's centre.
    auto* archer =
        Find(ArrowGirl::kKind, Cell(mkdata::kDemoArcherColumn), Cell(mkdata::kDemoArcherRow) - 20.0f);
    ASSERT_NE(archer, nullptr);
    // Within her reach, on the floor between the hill and the archer.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(archer->x - 120.0f, kMeadowFloorTop));
    const float herX = player.lastX;
    float hitDistance = -1.0f;
    int32_t arrows = 0;
    const bool hurt = StepUntil(0, 700, [&] {
        arrows = 0;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind != EnemyBullet::kKind || o->dir != ArrowGirl::kArrowPattern || o->remove) continue;
            ++arrows;
            if (player.hurt && hitDistance < 0.0f)
                hitDistance = std::hypot(o->x - player.lastX, o->y - player.lastY);
        }
        return player.hurt != 0;
    });
    ASSERT_TRUE(hurt);
    EXPECT_EQ(archer->vx, -1.0f) << "she turned to the heroine";
    EXPECT_EQ(arrows, 1);
    ASSERT_GE(hitDistance, 0.0f) << "an arrow was there";
    EXPECT_LE(hitDistance, 45.0f) << "and touched her";
    EXPECT_NEAR(player.lastX, herX, 20.0f) << "she stood her ground";
    EXPECT_EQ(player.life, 1);
}

TEST_F(FieldEnemiesDemoStage, TheStaffStrikesTheDwarfDownAndItsMagicFallsOut) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(EnterMeadow(Kobitosan::kKind));
    auto* dwarf = Find(Kobitosan::kKind, Cell(mkdata::kDemoDwarfColumn), Cell(kMeadowFloorRow));
    ASSERT_NE(dwarf, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlaceOn(dwarf->x - 60.0f, kMeadowFloorTop));
    ASSERT_TRUE(player.FacingRight());
    ASSERT_EQ(player.magic, 0) << "MAGIC swings the staff";
    bool down = false;
    for (int i = 0; i < 40 && !down && !HasFatalFailure(); ++i) {
        Step(i == 0 ? kButtonMagic : 0);
        down = dwarf->hp < 1.0f;
    }
    ASSERT_TRUE(down) << "one strike fells it";
    cEnemyObjectBase* orb = nullptr;  // the meadow holds no orb of its own
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == MagicGet::kKind) orb = o;
    }
    ASSERT_NE(orb, nullptr) << "its magic fell out";
    EXPECT_EQ(orb->dir, 5);
    // Its death runs out and takes it from the list.
    ASSERT_TRUE(StepUntil(0, 120, [&] {
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o == dwarf) return false;
        }
        return true;
    }));
    EXPECT_EQ(player.life, 2);
}

TEST_F(FieldEnemiesDemoStage, SheDropsOntoTheSnakeAndStompsIt) {
    testsupport::StageHarness fresh;
    ASSERT_NO_FATAL_FAILURE(EnterMeadow(Hebisan::kKind));
    auto* snake = Find(Hebisan::kKind, Cell(mkdata::kDemoSnakeColumn), Cell(kMeadowFloorRow));
    ASSERT_NE(snake, nullptr);
    // Near enough for it to wake, then over it.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(snake->x - 300.0f, kMeadowFloorTop));
    ASSERT_TRUE(StepUntil(0, 30, [&] { return snake->onGround != 0; }));
    EXPECT_EQ(snake->y + 8.0f, kMeadowFloorTop) << "it crawls on the floor";
    player.SetPosition(static_cast<int32_t>(snake->x - 8.0f), static_cast<int32_t>(kMeadowFloorTop - 140.0f));
    bool bounced = false;
    ASSERT_TRUE(StepUntil(0, 60, [&] {
        bounced |= snake->stomped && player.vy < 0.0f;
        return snake->stomped != 0;
    }));
    Step();
    bounced |= player.vy < 0.0f;
    EXPECT_TRUE(bounced) << "she bounces off it";
    EXPECT_EQ(snake->harmful, 0) << "it falls away";
    EXPECT_EQ(player.life, 2) << "unhurt";
    ASSERT_TRUE(StepUntil(0, 120, [&] {
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o == snake) return false;
        }
        return true;
    })) << "gone once it has fallen away";
}

}  // namespace
