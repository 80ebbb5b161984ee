// The frame of Asuka's two fights, played headless through the program's own frame from the title's
// start: from her boss stage's start along the road into her arena, the walk-in, the talk read with
// MAGIC (her music starting on its line), the fill, every phase (all three for the rematch) with its
// gauge emptied by the heroine's staff swings, the defeat, the talk after it (over its event pictures
// for the rematch) and the clear, with the stage saved as cleared. The test holds her invincible and
// takes away the orbs her swings knock out, so the run is the same every time: that she can win the
// fight is proven by keys alone in the key-fight tests and the routes. Her no-damage achievement is
// checked both ways: the first fight is held unhurt and earns it; in the rematch the test lets one hit
// of Asuka's land, and only its hint is saved. A talk frame and the gauge are left beside the test as
// "asuka_*.png".
#include <gtest/gtest.h>

#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "game/core/AchievementStates.h"
#include "game/core/Bgm.h"
#include "game/core/cEventImages.h"
#include "game/talk/AsukaTalks.h"
#include "game/talk/cTalkSystem.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

class AsukaFightFrame : public BossArenaRun {
  protected:
    // The way along the road of the boss's stage into its arena at `place`; the boss waiting there.
    template <class Boss>
    Boss* Meet(const mkdata::DemoPlace& place) {
        EnterArena(place);
        if (HasFatalFailure()) return nullptr;
        auto* boss = dynamic_cast<Boss*>(currentBoss);
        EXPECT_NE(boss, nullptr);
        return boss;
    }

    // The talk before the fight; the line her music started on.
    int32_t TalkBefore(cStandardBoss& boss, const char* picture) {
        int32_t musicLine = -1;
        const int32_t before = bgmId;
        EXPECT_NE(before, kAsukaBossTrack);
        const bool done = ReadTalk([&] { return boss.state == cStandardBoss::kTalk; }, 1200, [&] {
            if (musicLine < 0 && bgmId == kAsukaBossTrack) musicLine = talkSystem.lineIndex;
            if (talkSystem.lineIndex == 3 && picture != nullptr) {
                Shot(picture);
                picture = nullptr;
            }
        });
        EXPECT_TRUE(done);
        return musicLine;
    }

    // The staff fight of BossArenaRun, but she follows the boss's leaps too: when the boss is up in the
    // air near her (a high jump, a wall jump) she jumps under it, holding JUMP while she rises and
    // swinging on the way up. True once the boss lies defeated; her hits counted in `dealt`.
    bool LeapingFight(cStandardBoss& boss, int limit, float* dealt) {
        float lastHp = boss.hp;
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (boss.state == boss.DefeatedState()) return true;
            for (cEnemyObjectBase* o : objectManager.objects) {
                if (o->kind == MagicGet::kKind) o->remove = 1;
            }
            player.invincible = 1;
            const float dx = boss.x - player.lastX;
            const float above = player.lastY - boss.y;  // how far the boss is above her
            const bool facesRight = player.anim % 2 == 0;
            const uint16_t toward = dx > 0.0f ? kButtonRight : kButtonLeft;
            uint16_t b = 0;
            if (std::fabs(dx) > 40.0f) b |= toward;
            if (above > 40.0f && std::fabs(dx) < 140.0f) {
                // Up after her: a jump from the ground, held while she rises.
                if (player.onGround || player.vy < 0.0f) b |= kButtonJump;
            }
            if (std::fabs(dx) <= 70.0f) {
                if (facesRight != (dx > 0.0f) && player.magicActive == 0) {
                    b |= toward;
                } else if (i % 4 == 0) {
                    b |= kButtonMagic;
                }
            }
            Step(b);
            if (boss.hp < lastHp) *dealt += lastHp - boss.hp;
            lastHp = boss.hp;
        }
        return boss.state == boss.DefeatedState();
    }

    // The fill, the fight, the defeat, the talk after it and the clear up to the world map; with
    // `hurt`, one hit of the boss's lands before the fight goes on held.
    void FightToTheClear(cStandardBoss& boss, float gauge, float allPhases, const char* gaugePicture,
                         bool leaping = false, bool hurt = false) {
        ASSERT_TRUE(RunWhile([&] { return boss.state == cStandardBoss::kFirstFill; }, 200));
        ASSERT_EQ(boss.FightPhase(), 1);
        EXPECT_EQ(boss.hp, gauge);
        Shot(gaugePicture);
        if (hurt) {
            ASSERT_TRUE(TakeAHit(boss, 3000)) << "a hit of hers lands";
        }
        float dealt = 0.0f;
        const bool beaten = leaping ? LeapingFight(boss, 40000, &dealt) : StaffFight(boss, 40000, &dealt);
        ASSERT_TRUE(beaten) << "state " << boss.state << ", hp " << boss.hp;
        EXPECT_GE(dealt, allPhases) << "every gauge emptied by her swings";
        EXPECT_EQ(boss.phasesLeft, 0);
        ASSERT_TRUE(RunWhile([&] { return boss.state < boss.AfterTalkState(); }, 200));
    }
};

TEST_F(AsukaFightFrame, WalkInTalkPhasesClearAndSaveHeldUnhurtEarnTheNoDamageAchievement) {
    Boss_Asuka* boss = Meet<Boss_Asuka>(mkdata::kDemoAsukaPlace);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunWhile([&] { return boss->state == cStandardBoss::kApproach; }, 600));
    EXPECT_LE(boss->x - player.lastX, 200.0f) << "walked in to her distance";
    EXPECT_EQ(TalkBefore(*boss, "asuka_talk.png"), 26) << "her music starts on its line";
    EXPECT_EQ(player.unhurt, 1);

    ASSERT_NO_FATAL_FAILURE(FightToTheClear(*boss, 60.0f, 60.0f + 80.0f, "asuka_gauge.png"));
    ASSERT_TRUE(ReadTalk([&] { return boss->state == boss->AfterTalkState(); }, 600));
    ASSERT_TRUE(RunWhile([&] { return boss->state != boss->DoneState(); }, 5)) << "the clear in one frame";
    EXPECT_EQ(stagePlay.stageClear, 1);
    ASSERT_NO_FATAL_FAILURE(UntilTheMap(1200));

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoAsukaPlace)], 1) << "save00.dat: 1-6 cleared";
    EXPECT_EQ(gameData.worldOpen[0], 1) << "world 1's last stage opens world 2";
    EXPECT_EQ(achievementStates[0], 2) << "globalsave.dat: the first world's end";
    EXPECT_EQ(achievementStates[1], 2) << "held unhurt: the no-damage achievement";
}

// The rematch leaps high and off the walls: the heroine follows her leaps up.
TEST_F(AsukaFightFrame, RematchWalkInTalkPhasesPicturesClearAndSaveAfterAHitEarnOnlyTheHint) {
    Boss_Asuka02* boss = Meet<Boss_Asuka02>(mkdata::kDemoAsuka02Place);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunWhile([&] { return boss->state == cStandardBoss::kApproach; }, 600));
    EXPECT_LE(boss->x - player.lastX, 280.0f);
    EXPECT_EQ(TalkBefore(*boss, "asuka02_talk.png"), 49);

    ASSERT_NO_FATAL_FAILURE(
        FightToTheClear(*boss, 40.0f, 40.0f + 40.0f + 50.0f, "asuka02_gauge.png", true, /*hurt=*/true));
    // The talk after it shows its first picture whole and then its second, with their music.
    bool sawFirst = false;
    bool sawSecond = false;
    ASSERT_TRUE(ReadTalk([&] { return boss->state == boss->AfterTalkState(); }, 3000, [&] {
        if (eventImages.alpha1 == 255 && bgmId == kAsuka02AfterFirstTrack) sawFirst = true;
        if (eventImages.alpha1 == 255 && bgmId == kAsuka02AfterLastTrack) {
            if (!sawSecond) Shot("asuka02_picture.png");
            sawSecond = true;
        }
    }));
    EXPECT_TRUE(sawFirst);
    EXPECT_TRUE(sawSecond);
    EXPECT_EQ(bgmId, kAsuka02AfterLastTrack) << "its music plays on";
    ASSERT_NO_FATAL_FAILURE(UntilTheMap(1200));

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoAsuka02Place)], 1) << "save00.dat: 4-7 cleared";
    EXPECT_EQ(gameData.worldOpen[3], 1) << "world 4's last stage opens world 5";
    EXPECT_EQ(achievementStates[12], 2) << "the fourth world's end";
    EXPECT_EQ(achievementStates[13], 1) << "hurt once: only the no-damage achievement's hint";
}

}  // namespace
