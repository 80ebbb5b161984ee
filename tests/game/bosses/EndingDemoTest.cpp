// The last fights played headless through the program's own frame from the title's start, in the
// arenas at the end of their stages' roads: the dark Hina's two talks read with MAGIC (the heroine
// walked up to her, the dark sheet and the fight's music), the fill, four phases fought with the
// staff, the white flash, the normal ending with its staff roll and the way back to the title with
// the achievements saved; with all 39 moon shards the moon-tower talk and the stage clear; and
// Falilina's results after her dark copies, leading to the title with the slot saved. Frames looked
// at are left beside the test as "ending_*.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/bosses/Boss_Falilina.h"
#include "game/bosses/Boss_Hina02.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/talk/EndingTalks.h"
#include "game/talk/Hina02Talks.h"
#include "game/talk/cTalkSystem.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tests/support/Sanitizers.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

constexpr int32_t kTitleScene = 0;

class EndingArena : public BossArenaRun {
  protected:
    template <class Boss>
    Boss* Meet(const mkdata::DemoPlace& place) {
        EnterArena(place);
        if (HasFatalFailure()) return nullptr;
        auto* boss = dynamic_cast<Boss*>(currentBoss);
        EXPECT_NE(boss, nullptr);
        return boss;
    }

    // A talk read fast: CHANGEF held passes a line a frame and quickens the pictures' fades.
    bool ReadFast(const std::function<bool()>& talking, int limit, const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (!talking()) return true;
            Step(kButtonChangeF);
            if (eachFrame) eachFrame();
        }
        return !talking();
    }

    // Both talks before the fight, the first read with MAGIC, the second fast; the fill afterwards.
    void TalksAndFill(Boss_Hina02& boss) {
        EXPECT_EQ(boss.state, Boss_Hina02::kTalkBefore) << "the talk opens on the first drawn frame";
        EXPECT_EQ(gameCamera.x, 400.0f);
        EXPECT_EQ(gameCamera.y, 200.0f);
        float walkedTo = 0.0f;
        bool pictured = false;
        ASSERT_TRUE(ReadTalk([&] { return boss.state <= Boss_Hina02::kTalkBefore; }, 2000, [&] {
            walkedTo = std::max(walkedTo, player.lastX);
        }));
        ASSERT_TRUE(ReadFast([&] { return boss.state <= Boss_Hina02::kTalkAfter; }, 2000, [&] {
            if (boss.state == Boss_Hina02::kTalkBefore) walkedTo = std::max(walkedTo, player.lastX);
            if (!pictured && boss.state == Boss_Hina02::kTalkAfter && talkSystem.lineIndex == 100) {
                Shot("ending_dark_talk.png");
                pictured = true;
            }
        }));
        EXPECT_GE(walkedTo, 780.0f) << "she walked up to Hina";
        EXPECT_EQ(bgmId, kDarkHinaTrack) << "the fight's music plays on";
        EXPECT_EQ(stagePlay.eventLock, 0);
        EXPECT_EQ(gameCamera.mode, cGameCamera::kFollow);
        ASSERT_TRUE(RunWhile([&] { return boss.state == Boss_Hina02::kFill; }, 100));
        EXPECT_EQ(boss.state, Boss_Hina02::kPhase1);
        EXPECT_EQ(boss.hp, 50.0f);
        EXPECT_EQ(player.unhurt, 1);
    }

    // The staff alone: she runs under Hina, jumps when Hina floats above her and swings from close
    // by, facing her. Knocked-out magic is taken away and the test holds her invincible, so the run is
    // the same every time. True once the fourth phase has ended.
    bool Fight(Boss_Hina02& boss, int limit, float* dealt) {
        float lastHp = boss.hp;
        for (int i = 0; i < limit && !HasFatalFailure(); ++i) {
            if (boss.state >= Boss_Hina02::kDefeat) return true;
            for (cEnemyObjectBase* o : objectManager.objects) {
                if (o->kind == MagicGet::kKind) o->remove = 1;
            }
            player.invincible = 1;
            const float dx = boss.x - player.lastX;
            const bool facesRight = player.anim % 2 == 0;
            uint16_t b = 0;
            if (std::fabs(dx) > 30.0f) {
                b = dx > 0.0f ? kButtonRight : kButtonLeft;
            } else if (facesRight != (dx > 0.0f) && player.magicActive == 0) {
                b = dx > 0.0f ? kButtonRight : kButtonLeft;
            }
            if (boss.y < player.lastY - 50.0f && player.onGround && i % 2 == 0) b |= kButtonJump;
            if (std::fabs(dx) < 60.0f && i % 4 == 0) b |= kButtonMagic;
            Step(b);
            if (boss.hp < lastHp) *dealt += lastHp - boss.hp;
            lastHp = boss.hp;
        }
        return boss.state >= Boss_Hina02::kDefeat;
    }

    // The flash up to the decision; true when the scene was set anew under the full white.
    bool Flash(Boss_Hina02& boss) {
        bool fullWhite = false;
        bool sceneSet = false;
        for (int i = 0; i < 500 && !HasFatalFailure() && boss.state == Boss_Hina02::kDefeat; ++i) {
            Step();
            if (boss.flashAlpha == 255) fullWhite = true;
            if (boss.frame == Boss_Hina02::kSceneFrame) sceneSet = boss.x == 540.0f && player.lastX == 390.0f;
        }
        EXPECT_TRUE(fullWhite);
        return sceneSet && boss.state != Boss_Hina02::kDefeat;
    }
};

TEST_F(EndingArena, TheDarkHinaIsFoughtAndTheNormalEndingLeadsToTheTitle) {
#if defined(NURIHA_ADDRESS_SANITIZER)
    // Thousands of program frames of the staff fight: under the sanitizers this outlasts the test's
    // time limit. The sanitized runs cover the same frame through the other two tests here and the
    // fight's parts through the boss's own tests.
    GTEST_SKIP() << "the full staff fight runs in the plain build only";
#endif
    Boss_Hina02* boss = Meet<Boss_Hina02>(mkdata::kDemoHina02Place);
    ASSERT_NE(boss, nullptr);
    ASSERT_NO_FATAL_FAILURE(TalksAndFill(*boss));
    Shot("ending_fight.png");
    float dealt = 0.0f;
    ASSERT_TRUE(Fight(*boss, 30000, &dealt)) << "state " << boss->state << ", hp " << boss->hp;
    EXPECT_GE(dealt, 50.0f + 60.0f + 60.0f + 80.0f) << "every phase ended by her staff";
    EXPECT_EQ(boss->phasesLeft, 0);
    ASSERT_TRUE(Flash(*boss));
    ASSERT_EQ(boss->state, Boss_Hina02::kNormalEnding);

    bool rolled = false;
    ASSERT_TRUE(ReadFast([&] { return boss->state == Boss_Hina02::kNormalEnding; }, 6000, [&] {
        if (boss->rollFrame > 0 && talkSystem.finished == 0) {
            EXPECT_GE(talkSystem.lineIndex, kStaffRollLine);
        }
        if (!rolled && boss->rollFrame == 20) {
            Shot("ending_staff_roll.png");
            rolled = true;
        }
    }));
    EXPECT_TRUE(rolled);
    EXPECT_EQ(bgmId, kNormalEndTrack);
    for (int i = 0; i < 400 && !HasFatalFailure() && sceneId == kStagePlayScene; ++i) Step();
    ASSERT_EQ(sceneId, kTitleScene) << "the ending leaves for the title";

    ReadSaves();
    EXPECT_EQ(achievementStates[20], 2) << "globalsave.dat: the story cleared";
    EXPECT_EQ(achievementStates[21], 2) << "held unhurt";
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoHina02Place)], 0) << "the normal ending does not mark the stage";
}

TEST_F(EndingArena, WithAllMoonShardsTheMoonTowerEndsInTheStageClear) {
    Boss_Hina02* boss = Meet<Boss_Hina02>(mkdata::kDemoHina02Place);
    ASSERT_NE(boss, nullptr);
    for (int32_t w = 1; w <= 6; ++w) {
        for (int32_t s = 1; s <= Boss_Hina02::kShardStages[w - 1]; ++s) gameData.moonShard[(w - 1) * 10 + s] = 1;
    }
    ASSERT_NO_FATAL_FAILURE(TalksAndFill(*boss));
    // The fight itself is the other test's: her last phase ends at once.
    boss->state = boss->prevState = Boss_Hina02::kPhase4;
    boss->hp = 0.0f;
    ASSERT_TRUE(RunWhile([&] { return boss->state == Boss_Hina02::kPhase4; }, 3));
    ASSERT_TRUE(Flash(*boss));
    ASSERT_EQ(boss->state, Boss_Hina02::kMoonTower);
    bool tower = false;
    ASSERT_TRUE(ReadFast([&] { return boss->state == Boss_Hina02::kMoonTower; }, 6000, [&] {
        if (!tower && bgmId == kTowerTrack && eventImages.alpha1 == 255) {
            Shot("ending_tower.png");
            tower = true;
        }
    }));
    EXPECT_TRUE(tower);
    EXPECT_EQ(stagePlay.stageClear, 1);
    ASSERT_NO_FATAL_FAILURE(UntilTheMap(1500));

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoHina02Place)], 1) << "save00.dat: 6-6 cleared";
    EXPECT_EQ(gameData.highestWorld, 6) << "6-6 counts as the sixth world's end";
    EXPECT_EQ(gameData.moonShard[56], 1);
    EXPECT_EQ(achievementStates[20], 2);
}

TEST_F(EndingArena, FalilinasResultsLeadToTheTitleWithTheSlotSaved) {
    Boss_Falilina* boss = Meet<Boss_Falilina>(mkdata::kDemoFalilinaPlace);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunWhile([&] { return boss->state != Boss_Falilina::kWaiting; }, 10));
    int copies = 0;
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind >= Boss_Falilina::kDarkAsuka && o->kind <= Boss_Falilina::kDarkHina) ++copies;
    }
    EXPECT_EQ(copies, 3) << "the three dark copies are out";
    // Their fights are their own: here they fall at once.
    for (cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind >= Boss_Falilina::kDarkAsuka && o->kind <= Boss_Falilina::kDarkHina) o->remove = 1;
    }
    ASSERT_TRUE(RunWhile([&] { return boss->state != Boss_Falilina::kResults; }, 10));
    gameData.slotMisses = 4;
    ASSERT_TRUE(RunWhile([&] { return eventImages.alpha1 < 255; }, 100));
    Shot("ending_results.png");
    Step(kButtonDash);
    EXPECT_EQ(boss->state, Boss_Falilina::kResults) << "only MAGIC or JUMP leave";
    Step(0);
    Step(kButtonJump);
    EXPECT_EQ(stagePlay.toTitle, 1);
    for (int i = 0; i < 200 && !HasFatalFailure() && sceneId == kStagePlayScene; ++i) Step();
    ASSERT_EQ(sceneId, kTitleScene);

    ReadSaves();
    EXPECT_EQ(gameData.slotMisses, 4) << "save00.dat written as she left";
}

}  // namespace
