// The late fights won with keys alone, headless through the program's own frame from the title's
// start: the heroine walks her boss stage's road into the arena as the other boss tests do, and from
// the arena on the test only holds the buttons that the late-fight player chooses from what the game
// shows (no object moved, no hit points set, no enemy taken away, no magic given, no frame skipped),
// with the staff and the magic her stage gives her on the way, until the fight's clear. Each run
// prints its frames, the times she was hurt and the keys pressed; LATEFIGHT_TRACE=1 prints each
// frame's keys, her state, the boss's and the harmful objects near her.
//
// The dark Hina and the chase after Hina are won with the thunder whose orb lies before each (with two
// hearts), cast from beside the target: its bolt falls on the target's column wherever it floats, and
// holds her only a moment. The dark Hina's spells are foreseen from her phase, pattern and frame
// (tools/gamehost/DarkHinaTactics, the route walker's setup for her fight).
//
// Lusha is won with the hearts and the great staff from her door: the player wins phases 1 and 2,
// takes 120 of 150 in the capture (so phase 4 only needs three blows), wins phases 4 and 5 (her sweep's
// rows and lances foreseen, her crystals broken from a jump) and in phase 6 climbs the eleven ledges
// to the top one under where she holds still (each jump played out as her frame lands it, a fall off a
// ledge weighed as a heavy cost, waiting under her point while a gale would catch her beside it). On
// the top ledge she sweeps away the slow shots about her before their release and strikes Lusha from
// right under her, where the gale only presses her down, with no jump that the gale would lift away;
// a jump from a ledge where she waits for the gale comes back down to it unless the next rung lies so
// far under her that the gale cannot push her off it. (The player follows objects by their serial,
// not their address, so a run repeats exactly whatever else the process frees.)
//
// The copies are won: she takes the hearts and the great staff by the door, strikes a copy only while
// it stays quiet for longer than a swing, keeps under the dark Tubaki while its drills spread, and
// sweeps away with the great swing the shots that come at her.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/bosses/Boss_Falilina.h"
#include "game/bosses/Boss_Hina.h"
#include "game/bosses/Boss_Hina02.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/objects/items/LifeItem.h"
#include "game/objects/items/MagicGet.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tests/support/Sanitizers.h"
#include "tools/gamehost/DarkCopyTactics.h"
#include "tools/gamehost/DarkHinaTactics.h"
#include "tools/gamehost/HinaChaseTactics.h"
#include "tools/gamehost/LateFightPlayer.h"
#include "tools/gamehost/LushaTactics.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using gamehost::LateFightPlayer;
using testsupport::BossArenaRun;

constexpr int32_t kTitleSceneId = 0;
// The staff swing that clears shots: the road's great staff, and Falilina's orb in Lusha's second half.
constexpr int32_t kGreatSwing = 26;

class LateFightByKeys : public BossArenaRun {
  protected:
    void SetUp() override {
        BossArenaRun::SetUp();
        started_ = std::chrono::steady_clock::now();
    }
    void TearDown() override {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        int presses = 0;
        for (uint16_t b : keys_.Pressed()) presses += b != 0;
        std::printf("fight: %d frames from the arena, %d frames in all, %.1f s; hurt %d times; %d frames "
                    "with keys down\n",
                    fightFrames_, frame_, seconds, keys_.Hurts(), presses);
        BossArenaRun::TearDown();
    }

    // One frame with the player's buttons for `aim`.
    void Play(const LateFightPlayer::Aim& aim) {
        const uint16_t b = keys_.Buttons(aim);
        // LATEFIGHT_TRACE=N: each frame from the fight's frame N on.
        if (const char* from = std::getenv("LATEFIGHT_TRACE"); from != nullptr && fightFrames_ >= std::atoi(from)) {
            std::printf("f%d b%03x cam(%.0f,%.0f) p(%.0f,%.0f v%.1f,%.1f g%d) boss(%.0f,%.0f s%d pat%d fr%d)", fightFrames_, b, gameCamera.x, gameCamera.y,
                        player.lastX, player.lastY, player.vx, player.vy, player.onGround, currentBoss->x,
                        currentBoss->y, currentBoss->state, currentBoss->pattern, currentBoss->frame);
            std::printf(" hp%.0f lock%d/%d/%d anim%d life%d hurt%d mg%d", currentBoss->hp, player.actionLock,
                        stagePlay.eventLock, player.inputLockFrames, player.anim, player.life, player.hurt, player.magic);
            std::printf(" aim(a%d %.0f,%.0f m%d gx%.0f c%d gy%.0f) jc%d/%d", aim.attack, aim.x, aim.y, aim.move, aim.goX,
                        aim.climb, aim.goY, player.jumpCount, player.jumpLimit);
            for (const cEnemyObjectBase* o : objectManager.objects) {
                if (o->kind >= 421 && o->kind <= 423) std::printf(" {c%d %.0f,%.0f hp%.0f}", o->kind, o->x, o->y, o->hp);
            }
            for (const cEnemyObjectBase* o : objectManager.objects) {
                if (std::fabs(o->x - player.lastX) < 400.0f && std::fabs(o->y - player.lastY) < 400.0f)
                    std::printf(" [k%d %.0f,%.0f r%d fb%d h%d hp%.0f t%.0f]", o->kind, o->x, o->y, o->hitRadius, o->fixedBox, o->harmful, o->hp, o->boxTop);
            }
            std::printf("\n");
        }
        Step(b);
        ++fightFrames_;
    }

    // Within the view, where she can go.
    static bool InView(float x) { return x > gameCamera.x + 20.0f && x < gameCamera.x + 780.0f; }

    // A life item lying about while she has hearts to gain (in the view only, if asked): the place
    // to go to.
    static bool LifeToTake(float* x, bool inViewOnly = false) {
        if (player.life >= 3) return false;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == LifeItem::kKind && o->remove == 0 && (!inViewOnly || InView(o->x))) {
                *x = o->x;
                return true;
            }
        }
        return false;
    }

    // The great staff's orb lying about while she has it in neither hand: the place to go to.
    static bool GreatStaffToTake(float* x) {
        if (player.magic == kGreatSwing || player.stockMagic == kGreatSwing) return false;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == MagicGet::kKind && o->dir == kGreatSwing && o->remove == 0) {
                *x = o->x;
                return true;
            }
        }
        return false;
    }

    // Frames of play with the player's keys while `going` holds, at most `limit`; false if she fell.
    bool Fight(int limit, const std::function<LateFightPlayer::Aim()>& aimFor, const std::function<bool()>& going) {
        while (!HasFatalFailure() && fightFrames_ < limit && going()) {
            if (stagePlay.miss != 0) return false;
            Play(aimFor());
        }
        return stagePlay.miss == 0;
    }

    LateFightPlayer keys_;
    int fightFrames_ = 0;
    std::chrono::steady_clock::time_point started_;
};


TEST_F(LateFightByKeys, TheDarkHinaIsBeatenAndTheNormalEndingReturnsToTheTitle) {
#if defined(NURIHA_ADDRESS_SANITIZER)
    GTEST_SKIP() << "some 6,700 program frames with the ending's talk: the plain build runs this fight";
#endif
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoHina02Place));
    auto* boss = dynamic_cast<Boss_Hina02*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    const int32_t livesBefore = player.lives;
    // The hall's hearts and the thunder's orb first; then bolts on her from beside her, her spells
    // foreseen: the route walker's own setup for her fight.
    gamehost::DarkHinaTactics tactics(boss);
    gamehost::DarkHinaTactics::SetUp(keys_);
    // She stands still a moment by the door first. Her spells' order follows the game's random numbers,
    // which everything on the way draws from, so the moment she steps in chooses the fight she meets;
    // from this one the player is known to win (as the route's recorder keeps a wait that wins).
    constexpr int kDoorWait = 7;
    for (int i = 0; i < kDoorWait && !HasFatalFailure(); ++i) Step(0);
    constexpr int kLimit = 40000;
    while (!HasFatalFailure() && fightFrames_ < kLimit && sceneId == kStagePlayScene && stagePlay.miss == 0) {
        Play(tactics.Aim());
    }
    ASSERT_EQ(stagePlay.miss, 0) << "she fell in phase " << boss->state << " with " << boss->hp << " left";
    ASSERT_EQ(sceneId, kTitleSceneId)
        << "state " << boss->state << ", hp " << boss->hp << " after " << fightFrames_;
    EXPECT_EQ(player.lives, livesBefore);

    ReadSaves();
    EXPECT_EQ(achievementStates[20], 2) << "globalsave.dat: the normal scenario cleared";
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoHina02Place)], 0) << "the normal ending marks no stage";
}

TEST_F(LateFightByKeys, TheChaseAfterHinaIsWonToHerMonologueAndTheClear) {
#if defined(NURIHA_ADDRESS_SANITIZER)
    GTEST_SKIP() << "some 8,000 program frames of the chase: the plain build runs this fight";
#endif
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoHinaChasePlace));
    auto* boss = dynamic_cast<Boss_Hina*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    // The hearts and the thunder's orb before Hina first; then bolts on each mid-boss: the route
    // walker's own setup for the chase.
    gamehost::hinachase::SetUp(keys_);
    const bool won = Fight(
        30000, [] { return gamehost::hinachase::Aim(); },
        [&] { return sceneId == kStagePlayScene; });
    ASSERT_TRUE(won) << "she fell at (" << player.lastX << ", " << player.lastY << "), chase step " << boss->pattern
                     << ", state " << boss->state << ", view at " << gameCamera.x;
    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoHinaChasePlace)], 1) << "save00.dat: 3-7 cleared";
    EXPECT_EQ(gameData.worldOpen[2], 1) << "world 3's last stage opens world 4";
    EXPECT_EQ(achievementStates[8], 2) << "globalsave.dat: the chase's end";
}

TEST_F(LateFightByKeys, LushaIsBeatenThroughAllHerPhasesAndHerDoorLeadsOn) {
#if defined(NURIHA_ADDRESS_SANITIZER)
    GTEST_SKIP() << "some 10,000 program frames through her six phases: the plain build runs this fight";
#endif
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoLushaPlace));
    auto* boss = dynamic_cast<Boss_Lusha*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    // The great staff she finds by the door, and Falilina's orb of it in the second half: the route
    // walker's own setup for her fight.
    gamehost::lusha::SetUp(keys_);
    int32_t stateSeen = -1;
    // The highest she has stood in the last phase: how far up the ledges she got.
    float highest = 1e9f;
    const bool won = Fight(
        60000,
        [&] {
            if (boss->state != stateSeen) {
                stateSeen = boss->state;
                std::printf("lusha: state %d at frame %d, hp %.0f, hearts %d\n", boss->state, fightFrames_, boss->hp,
                            player.life);
            }
            if (Boss_Lusha::PhaseOf(boss->state) == 6 && player.onGround != 0 && player.lastY < highest) {
                highest = player.lastY;
                std::printf("lusha: she stands at (%.0f, %.0f) at frame %d\n", player.lastX, player.lastY, fightFrames_);
            }
            return gamehost::lusha::Steer(*boss, keys_);
        },
        [&] { return areaInfo.area == mkdata::kDemoLushaArena; });
    ASSERT_TRUE(won) << "she fell in state " << boss->state << ", pattern " << boss->pattern << " with "
                     << boss->hp << " left, having stood at most as high as y " << highest;
    ASSERT_EQ(areaInfo.area, mkdata::kDemoLushaRoad) << "state " << boss->state << ", hp " << boss->hp;
    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoLushaPlace)], 1) << "save00.dat: 7-8 cleared";
    EXPECT_EQ(gameData.worldOpen[7], 1) << "the extra world opens";
    EXPECT_EQ(achievementStates[36], 2) << "globalsave.dat: her defeat";
}

TEST_F(LateFightByKeys, TheDarkCopiesAreBeatenAndFalilinasResultsLeadToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoFalilinaPlace));
    auto* boss = dynamic_cast<Boss_Falilina*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    // As the route's walker hands her arena over: the hearts and the great staff by the door first, then
    // a copy struck while it stays quiet, away from the others while they strike; the dark Tubaki's
    // drills foreseen.
    gamehost::darkcopies::SetUp(keys_);
    const bool won = Fight(
        40000, [&] { return gamehost::darkcopies::FalilinaAim(keys_); },
        [&] { return sceneId == kStagePlayScene; });
    ASSERT_TRUE(won) << "she fell in state " << boss->state;
    ASSERT_EQ(sceneId, kTitleSceneId);
    ReadSaves();
    EXPECT_GT(gameData.slotPlayTime[0], 0) << "save00.dat written as she left";
}

}  // namespace
