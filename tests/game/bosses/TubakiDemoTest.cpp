// The frame of Tubaki's two fights, played headless through the program's own frame from the title's
// start: from her boss stage's start along the road into her arena, the walk-in, the talk read with
// MAGIC (her music starting on its line), the fill, every phase with its gauge emptied by fire shots,
// the defeat, the talk after it (over its event picture for the rematch) and the clear, with the stage
// saved as cleared. The shots are the test's own, fired at Tubaki whenever she can be hurt and five
// times as strong as the heroine's fire, and the test holds the heroine invincible: this is the fight's
// frame, not a fight won (her win by keys alone is the key-fight tests' and the routes'). Her no-damage
// achievement is checked both ways: the first fight is held unhurt and earns it; in the rematch the test
// lets one hit of Tubaki's land, and only its hint is saved. A talk frame and the gauge are left beside
// the test as "tubaki_*.png".
#include <gtest/gtest.h>

#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/AchievementStates.h"
#include "game/core/Bgm.h"
#include "game/core/cEventImages.h"
#include "game/core/cPlayerBullet.h"
#include "game/talk/TubakiTalks.h"
#include "game/talk/cTalkSystem.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

class TubakiFightFrame : public BossArenaRun {
  protected:
    // The test's shots: five times the heroine's fire (1), so that the frame passes in few frames.
    static constexpr int32_t kTestShotDamage = 5;

    template <class Boss>
    Boss* Meet(const mkdata::DemoPlace& place) {
        EnterArena(place);
        if (HasFatalFailure()) return nullptr;
        auto* boss = dynamic_cast<Boss*>(currentBoss);
        EXPECT_NE(boss, nullptr);
        return boss;
    }

    // The walk-in and the talk before the fight; the line her music started on.
    int32_t TalkBefore(cStandardBoss& boss, const char* picture) {
        EXPECT_TRUE(RunWhile([&] { return boss.state == cStandardBoss::kApproach; }, 900));
        int32_t musicLine = -1;
        EXPECT_NE(bgmId, kTubakiBossTrack);
        const bool done = ReadTalk([&] { return boss.state == cStandardBoss::kTalk; }, 1200, [&] {
            if (musicLine < 0 && bgmId == kTubakiBossTrack) musicLine = talkSystem.lineIndex;
            if (talkSystem.lineIndex == 3 && picture != nullptr) {
                Shot(picture);
                picture = nullptr;
            }
        });
        EXPECT_TRUE(done);
        EXPECT_EQ(bgmId, kTubakiBossTrack);
        return musicLine;
    }

    // The test's fire shots, one at the boss whenever it can be hurt on the next frame, every phase
    // through to the defeat; the heroine is held invincible. The hit points the shots took are counted
    // in `dealt`.
    bool FireFight(cStandardBoss& boss, int limit, float* dealt) {
        float lastHp = boss.hp;
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (boss.state == boss.DefeatedState()) return true;
            player.invincible = 1;
            if (boss.FightPhase() > 0 && boss.invincibleFrames <= 1) {
                objectManager.CreatePlayerBullet(boss.x, boss.y, cPlayerBullet::kFire, 1, 0, 0);
                const size_t shot = static_cast<size_t>(objectManager.bulletIndex);
                objectManager.playerBullets[shot]->damage = kTestShotDamage;
            }
            Step();
            if (boss.hp < lastHp) *dealt += lastHp - boss.hp;
            lastHp = boss.hp;
        }
        return boss.state == boss.DefeatedState();
    }

    // The fill, the fight, the defeat and the talk after it; with `hurt`, one hit of the boss's lands
    // before the fight goes on held.
    bool FightToTheMap(cStandardBoss& boss, float gauge, float allPhases, const char* gaugePicture,
                       bool hurt = false) {
        EXPECT_TRUE(RunWhile([&] { return boss.state == cStandardBoss::kFirstFill; }, 200));
        EXPECT_EQ(boss.FightPhase(), 1);
        EXPECT_EQ(boss.hp, gauge);
        Shot(gaugePicture);
        if (hurt) {
            EXPECT_TRUE(TakeAHit(boss, 3000)) << "a hit of hers lands";
        }
        float dealt = 0.0f;
        EXPECT_TRUE(FireFight(boss, 6000, &dealt)) << "state " << boss.state << ", hp " << boss.hp;
        EXPECT_GE(dealt, allPhases) << "every gauge emptied by the shots";
        EXPECT_EQ(boss.phasesLeft, 0);
        EXPECT_TRUE(RunWhile([&] { return boss.state == boss.DefeatedState(); }, 200));
        EXPECT_EQ(boss.state, cTubakiBoss::kAfterTalk);
        return true;
    }

    // The clear, up to the world map.
    bool ClearToTheMap(cStandardBoss& boss) {
        EXPECT_TRUE(RunWhile([&] { return boss.state != boss.DoneState(); }, 5)) << "the clear in one frame";
        EXPECT_EQ(stagePlay.stageClear, 1);
        UntilTheMap(1200);
        return !HasFatalFailure();
    }
};

TEST_F(TubakiFightFrame, WalkInTalkPhasesClearAndSaveHeldUnhurtEarnTheNoDamageAchievement) {
    Boss_Tubaki* boss = Meet<Boss_Tubaki>(mkdata::kDemoTubakiPlace);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(TalkBefore(*boss, "tubaki_talk.png"), 35) << "her music starts on its line";
    EXPECT_EQ(player.unhurt, 1);
    ASSERT_NO_FATAL_FAILURE(FightToTheMap(*boss, 60.0f, 60.0f + 80.0f, "tubaki_gauge.png"));
    ASSERT_TRUE(ReadTalk([&] { return boss->state == cTubakiBoss::kAfterTalk; }, 600));
    ASSERT_TRUE(ClearToTheMap(*boss));

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoTubakiPlace)], 1) << "save00.dat: 2-6 cleared";
    EXPECT_EQ(gameData.worldOpen[1], 1) << "world 2's last stage opens world 3";
    EXPECT_EQ(achievementStates[4], 2) << "globalsave.dat: the second world's end";
    EXPECT_EQ(achievementStates[5], 2) << "held unhurt: the no-damage achievement";
}

TEST_F(TubakiFightFrame, RematchWalkInHoverTalkPhasesPictureClearAndSaveAfterAHitEarnOnlyTheHint) {
    Boss_Tubaki02* boss = Meet<Boss_Tubaki02>(mkdata::kDemoTubaki02Place);
    ASSERT_NE(boss, nullptr);
    const float hoverY = boss->y;
    EXPECT_EQ(TalkBefore(*boss, "tubaki02_talk.png"), 60) << "line 50 jumps to 60 and starts her music";
    EXPECT_EQ(boss->y, hoverY) << "she hovers where she waited";
    EXPECT_LT(boss->y, player.lastY - 40.0f) << "above the heroine";
    ASSERT_NO_FATAL_FAILURE(
        FightToTheMap(*boss, 40.0f, 40.0f + 40.0f + 50.0f, "tubaki02_gauge.png", /*hurt=*/true));
    bool sawPicture = false;
    ASSERT_TRUE(ReadTalk([&] { return boss->state == cTubakiBoss::kAfterTalk; }, 2000, [&] {
        if (eventImages.alpha1 == 255 && bgmId == kTubaki02AfterTrack && !sawPicture) {
            Shot("tubaki02_picture.png");
            sawPicture = true;
        }
    }));
    EXPECT_TRUE(sawPicture);
    EXPECT_LE(eventImages.alpha1, 0) << "faded out by the end";
    ASSERT_TRUE(ClearToTheMap(*boss));

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoTubaki02Place)], 1) << "save00.dat: 5-7 cleared";
    EXPECT_EQ(gameData.worldOpen[4], 1) << "world 5's last stage opens world 6";
    EXPECT_EQ(achievementStates[16], 2) << "the fifth world's end";
    EXPECT_EQ(achievementStates[17], 1) << "hurt once: only the no-damage achievement's hint";
}

}  // namespace
