// Achievement 46 is within the demo game's reach: in stage 1-6's staff roll, entered through its door in
// area 2, the heroine breaks the first credit picture with her keys alone before the results come
// (she strikes its magic out with the staff, takes the orb and casts it at the picture), the results
// save the slot, and the global file read back holds entry 46 achieved. Nothing but keys touches the
// game from the staff roll's door on.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/items/MagicGet.h"
#include "game/objects/scene/StaffRoll01.h"
#include "game/objects/scene/StaffRollEnd.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/AreaData.h"

namespace {

using testsupport::BossArenaRun;

constexpr int32_t kTitleScene = 0;

class StaffRollBreak : public BossArenaRun {
  protected:
    static cEnemyObjectBase* Find(int32_t kind, int32_t p4 = -1) {
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind && (p4 < 0 || o->param4 == p4)) return o;
        }
        return nullptr;
    }
};

TEST_F(StaffRollBreak, TheFirstCreditPictureIsBrokenByKeysAndEntryFortySixIsSaved) {
    ASSERT_NO_FATAL_FAILURE(EnterStage(1, mkdata::kDemoStaffRollStage));
    ASSERT_NO_FATAL_FAILURE(WalkTo({1, mkdata::kDemoStaffRollStage, mkdata::kDemoStaffRollArea - 1}));
    ASSERT_NO_FATAL_FAILURE(TakeDoor(mkdata::kDemoStaffRollDoorColumn, mkdata::kDemoStaffRollArea));
    ASSERT_EQ(achievementStates[StaffRoll01::kBrokenAchievement], kAchievementSecret);

    const cEnemyObjectBase* results = Find(StaffRollEnd::kKind);
    ASSERT_NE(results, nullptr);
    const int32_t pictureMagic = StaffRoll01::Pictures()[0].magic;
    bool broken = false;
    // Under the picture she faces it and presses MAGIC on every fourth frame: the staff while her hands
    // are empty, the picture's magic once its orb is taken. An orb knocked out is walked onto.
    for (int i = 0; i < 1200 && !HasFatalFailure() && !broken && results->frame < StaffRollEnd::kPictureFrame;
         ++i) {
        const cEnemyObjectBase* picture = Find(StaffRoll01::kKind, 0);
        if (picture == nullptr || picture->dieFrame > 0) {
            broken = true;
            break;
        }
        const cEnemyObjectBase* orb = Find(MagicGet::kKind);
        uint16_t b = 0;
        const float dx = picture->x - player.lastX;
        const bool facesRight = player.anim % 2 == 0;
        if (orb != nullptr && player.magic != pictureMagic) {
            if (orb->frame > MagicGet::kUntouchableFrames && std::fabs(orb->x - player.lastX) > 10.0f) {
                b = orb->x > player.lastX ? kButtonRight : kButtonLeft;
            }
        } else if (std::fabs(dx) > 90.0f) {
            b = dx > 0.0f ? kButtonRight : kButtonLeft;
        } else if (facesRight != (dx > 0.0f) && player.magicActive == 0) {
            b = dx > 0.0f ? kButtonRight : kButtonLeft;
        } else if (i % 4 == 0) {
            b = kButtonMagic;
        }
        Step(b);
    }
    ASSERT_TRUE(broken) << "broken before the results, at frame " << results->frame;
    EXPECT_EQ(achievementStates[StaffRoll01::kBrokenAchievement], kAchievementAchieved);

    // The results come; MAGIC saves and leaves for the title.
    for (int i = 0; i < 900 && !HasFatalFailure() && results->frame < StaffRollEnd::kResultsFrame + 10; ++i)
        Step();
    ASSERT_GE(results->frame, StaffRollEnd::kResultsFrame + 10);
    Step(kButtonMagic);
    for (int i = 0; i < 300 && !HasFatalFailure() && sceneId != kTitleScene; ++i) Step();
    ASSERT_EQ(sceneId, kTitleScene);
    ReadSaves();
    EXPECT_EQ(achievementStates[StaffRoll01::kBrokenAchievement], kAchievementAchieved) << "globalsave.dat";
}

}  // namespace
