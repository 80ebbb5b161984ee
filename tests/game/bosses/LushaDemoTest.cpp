// Lusha's fight played headless through the program's own frame from the title's start: from stage
// 7-8's start along the road into her arena, the walk-in, the arrival talk read with MAGIC (the
// fight's music starting), the fills, her phases ended by the heroine's staff (each phase's gauge set
// down to its last point first, so the run stays short), the capture ended by a hurt, the first scene
// and the middle talk (Hina and Falilina joining), the life items of the later phase ends, the second
// scene, the talks after her defeat, and the door into her road, with the stage saved as cleared and
// the clear's achievement in the global file. A talk frame, the gauge and the middle talk are left
// beside the test as "lusha_*.png".
#include <gtest/gtest.h>

#include <algorithm>

#include "game/bosses/Boss_Lusha.h"
#include "game/core/Bgm.h"
#include "game/core/cEventImages.h"
#include "game/talk/LushaTalks.h"
#include "game/talk/cTalkSystem.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

class LushaArena : public BossArenaRun {
  protected:
    static bool Exists(int32_t kind) {
        return std::any_of(objectManager.objects.begin(), objectManager.objects.end(),
                           [kind](const cEnemyObjectBase* o) { return o->kind == kind && o->remove == 0; });
    }

    // The phase `state` ended by her staff: its gauge down to 1, the boss held just in front of her
    // while she swings (orbs taken away so MAGIC stays the staff, the heroine held invincible).
    bool EndByStaff(Boss_Lusha& boss, int32_t state, int limit) {
        if (boss.state != state) return false;
        boss.hp = 1.0f;
        for (int i = 0; i < limit && !HasFatalFailure() && boss.state == state; ++i) {
            for (cEnemyObjectBase* o : objectManager.objects) {
                if (o->kind == Boss_Lusha::kOrbKind) o->remove = 1;
            }
            player.invincible = 1;
            const bool facesRight = player.anim % 2 == 0;
            boss.x = player.lastX + (facesRight ? 40.0f : -40.0f);
            boss.y = player.lastY;
            Step(i % 4 == 0 ? kButtonMagic : 0);
        }
        return boss.state != state;
    }
};

TEST_F(LushaArena, FromHerStagesRoadThroughHerPhasesScenesAndTalksOutThroughHerDoor) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoLushaPlace));
    auto* boss = dynamic_cast<Boss_Lusha*>(currentBoss);
    ASSERT_NE(boss, nullptr) << "she waits in her arena";
    EXPECT_EQ(boss->x, 700.0f);
    EXPECT_EQ(boss->y, 1288.0f);
    EXPECT_EQ(player.lastY, 1450.0f) << "the arena's floor";

    ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Lusha::kApproach; }, 600));
    EXPECT_LE(boss->x - player.lastX, Boss_Lusha::kApproachDistance);
    EXPECT_EQ(player.unhurt, 1);
    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Lusha::kArrivalTalk; }, 3000, [&] {
        if (talkSystem.lineIndex == 25 && eventImages.alpha1 == 255) Shot("lusha_talk.png");
    }));
    EXPECT_EQ(bgmId, kLushaFirstHalfTrack);

    ASSERT_TRUE(RunWhile([&] { return boss->state == 4; }, 200));
    ASSERT_EQ(boss->state, 5);
    EXPECT_EQ(boss->hp, 60.0f);
    Shot("lusha_gauge.png");
    ASSERT_TRUE(EndByStaff(*boss, 5, 2000));
    ASSERT_TRUE(RunWhile([&] { return boss->state == 6; }, 200));
    ASSERT_TRUE(EndByStaff(*boss, 7, 2000));
    ASSERT_TRUE(RunWhile([&] { return boss->state == 8; }, 200));
    ASSERT_EQ(boss->state, Boss_Lusha::kCapture);

    // The capture: she floats to the middle, raises her crystals, and the heroine's first hurt ends it.
    ASSERT_TRUE(RunWhile([&] { return boss->pattern == 0; }, 200));
    EXPECT_EQ(boss->state, Boss_Lusha::kCapture);
    player.invincible = 0;
    player.life = 3;
    player.Damage(1);
    Step();
    ASSERT_EQ(boss->state, Boss_Lusha::kScene1);
    ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Lusha::kScene1; }, 500));
    EXPECT_EQ(player.lastX, 360.0f) << "placed behind the fade";
    bool walkedIn = false;
    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Lusha::kMiddleTalk; }, 4000, [&] {
        if (!walkedIn && talkSystem.lineIndex == 46 && boss->hinaX >= player.lastX + 50.0f) {
            walkedIn = true;
            Shot("lusha_middle.png");
        }
    }));
    EXPECT_TRUE(walkedIn) << "Hina at her side while they talk";
    EXPECT_EQ(bgmId, kLushaSecondHalfTrack);
    EXPECT_EQ(boss->state, 12);
    EXPECT_EQ(boss->hinaX, player.lastX + 50.0f);

    // The second half: a life item from Hina at each phase end.
    ASSERT_TRUE(EndByStaff(*boss, 12, 2000));
    EXPECT_TRUE(Exists(Boss_Lusha::kLifeItemKind));
    ASSERT_TRUE(RunWhile([&] { return boss->state == 13; }, 200));
    ASSERT_TRUE(EndByStaff(*boss, 14, 2000));
    ASSERT_TRUE(RunWhile([&] { return boss->state == 15; }, 200));
    ASSERT_TRUE(EndByStaff(*boss, 16, 2000));
    EXPECT_EQ(boss->state, Boss_Lusha::kScene2);
    EXPECT_EQ(boss->phasesLeft, 0);

    ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Lusha::kScene2; }, 500));
    EXPECT_FALSE(Exists(Boss_Lusha::kLifeItemKind)) << "the scene clears the items away";
    ASSERT_TRUE(ReadTalk([&] { return boss->state == Boss_Lusha::kAfterTalk || boss->state == Boss_Lusha::kEpilogue; },
                         6000));
    EXPECT_EQ(bgmId, kLushaEndingTrack);
    ASSERT_EQ(boss->state, Boss_Lusha::kLeaving);
    ASSERT_TRUE(RunWhile([&] { return areaInfo.area == mkdata::kDemoLushaArena; }, 400));
    EXPECT_EQ(areaInfo.area, mkdata::kDemoLushaRoad);
    EXPECT_NEAR(player.x, 9360.0f, 1.0f) << "at her door's target";
    EXPECT_TRUE(std::any_of(objectManager.objects.begin(), objectManager.objects.end(), [](const cEnemyObjectBase* o) {
        return o->kind == 210 && o->x > player.x && o->x < player.x + 200.0f;
    })) << "the road's goal a few steps on";

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoLushaPlace)], 1) << "save00.dat: 7-8 cleared";
    EXPECT_EQ(gameData.worldOpen[7], 1) << "the moon's last stage opens the extra world";
    EXPECT_EQ(achievementStates[36], 2) << "globalsave.dat: the extra world's end";
}

}  // namespace
