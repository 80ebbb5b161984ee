// The demo world's stage 1-5 played headless through the program's own frame with its wizards: the
// red wizard walking toward the start casts its fire shot along the floor and the shot costs the
// heroine a heart; then her staff knocks the fire magic out of the red wizard as an orb, which she
// takes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "game/objects/items/MagicGet.h"
#include "tests/support/DemoStageProgram.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/AreaData.h"

namespace {

constexpr int32_t kRedWizard = 40;
constexpr int32_t kFirePattern = 1;
constexpr int32_t kFireMagic = 1;
constexpr int32_t kFloorRow = 17;  // area 1 is 20 cells tall: the ground is its 18th row
constexpr float kFloorTop = 40.0f * kFloorRow;

class WizardsDemoStage : public testsupport::DemoStageProgram {
  protected:
    std::vector<std::string> Pictures() const override {
        return {"img/nuriha.png", "img/addeffect.png", "img/particle.png", "img/mapchip/comon_mapchip.png",
                "img/mahoutukai.png"};
    }

    // Stage 1-5 with the red wizard alone of the casters, the heroine with two hearts.
    cEnemyObjectBase* EnterWithTheRedWizard() {
        Enter(5);
        if (HasFatalFailure()) return nullptr;
        cEnemyObjectBase* red = nullptr;
        for (const mkdata::DemoCaster& w : mkdata::kDemoWizards) {
            cEnemyObjectBase* o = Find(w.kind, Cell(w.column), Cell(kFloorRow));
            EXPECT_NE(o, nullptr) << "the object file placed wizard " << w.kind;
            if (o == nullptr) continue;
            if (w.kind == kRedWizard) {
                red = o;
            } else {
                o->remove = 1;
            }
        }
        player.AddLife();
        EXPECT_EQ(player.life, 2);
        return red;
    }
};

TEST_F(WizardsDemoStage, TheRedWizardsFireShotCostsHerAHeart) {
    testsupport::StageHarness fresh;
    cEnemyObjectBase* red = EnterWithTheRedWizard();
    ASSERT_NE(red, nullptr);
    ASSERT_EQ(red->magicId, kFireMagic);

    // She stands at the start; the wizard walks toward her and casts along the floor.
    const float herX = player.lastX;
    float hitDistance = -1.0f;
    int32_t fireShots = 0;
    const bool hurt = StepUntil(0, 600, [&] {
        fireShots = 0;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind != EnemyBullet::kKind || o->dir != kFirePattern || o->remove) continue;
            ++fireShots;
            if (player.hurt && hitDistance < 0.0f)
                hitDistance = std::hypot(o->x - player.lastX, o->y - player.lastY);
        }
        return player.hurt != 0;
    });
    ASSERT_TRUE(hurt) << "something reached her";
    EXPECT_EQ(fireShots, 1) << "the one fire shot of the cast";
    ASSERT_GE(hitDistance, 0.0f) << "a fire shot was there when she was hurt";
    EXPECT_LE(hitDistance, 40.0f) << "and it was what touched her";
    EXPECT_GT(std::fabs(red->x - herX), 200.0f) << "the wizard itself was far away";
    EXPECT_EQ(player.life, 1) << "one heart lost";
    EXPECT_GT(player.invincibleFrames, 0) << "the damage sequence runs";
}

TEST_F(WizardsDemoStage, TheStaffKnocksTheRedWizardsMagicOutAndSheTakesTheOrb) {
    testsupport::StageHarness fresh;
    cEnemyObjectBase* red = EnterWithTheRedWizard();
    ASSERT_NE(red, nullptr);
    ASSERT_EQ(player.magic, 0) << "no magic: MAGIC swings the staff";

    // On the floor a little left of the wizard, facing it.
    ASSERT_NO_FATAL_FAILURE(PlaceOn(red->x - 70.0f, kFloorTop));
    ASSERT_TRUE(player.FacingRight());
    ASSERT_EQ(red->carriesMagic, 1);
    // The orbs the area holds already.
    std::set<const cEnemyObjectBase*> placed;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == MagicGet::kKind) placed.insert(o);
    }
    bool knocked = false;
    for (int i = 0; i < 40 && !knocked && !HasFatalFailure(); ++i) {
        Step(i == 0 ? kButtonMagic : 0);
        knocked = red->magicTaken != 0;
    }
    ASSERT_TRUE(knocked) << "the staff reached it";
    EXPECT_EQ(red->carriesMagic, 0);
    cEnemyObjectBase* orb = nullptr;
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == MagicGet::kKind && placed.count(o) == 0) orb = o;
    }
    ASSERT_NE(orb, nullptr) << "its magic fell out as an orb";
    EXPECT_EQ(orb->dir, kFireMagic);
    EXPECT_EQ(player.life, 2) << "the strike cost her nothing";

    // She walks to the orb once it may be taken, and it gives her the fire magic.
    auto present = [&] {
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o == orb) return !o->remove;
        }
        return false;
    };
    for (int i = 0; i < 300 && present() && !HasFatalFailure(); ++i) {
        const float dx = orb->x - player.lastX;
        Step(std::fabs(dx) < 6.0f ? 0 : (dx > 0.0f ? kButtonRight : kButtonLeft) | kButtonDash);
    }
    EXPECT_FALSE(present()) << "taken";
    EXPECT_EQ(player.magic, kFireMagic);
}

}  // namespace
