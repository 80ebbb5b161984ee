// The late fights won with keys alone, headless through the program's own frame from the title's
// start: the heroine walks her boss stage's road into the arena as the other boss tests do, and from
// the arena on the test only holds the buttons that the late-fight player chooses from what the game
// shows (no object moved, no hit points set, no enemy taken away, no magic given, no frame skipped),
// with the staff and the magic her stage gives her on the way, until the fight's clear. Each run
// prints its frames, the times she was hurt and the keys pressed; LATEFIGHT_TRACE=1 prints each
// frame's keys, her state, the boss's and the harmful objects near her.
//
// Not yet won, so kept disabled: the player still falls to the first hit it does not see coming. The dark
// Hina: the pairs and lasers of phase 1 (shots born at the boss while a swing holds her still, a fast shot
// under a slow one she jumped). The chase: the cactus sweeps the whole stopped view growing and shrinking;
// she now gets over it from the plateau while it is short and wears it from 60 to 35 in about 5100 frames,
// then lands on its box edge while it stands at the view's left edge. Lusha: with the hearts and the great
// staff from her door, the player wins phases 1 and 2, takes 120 of 150 in the capture (so phase 4 only
// needs three blows), wins phases 4 and 5 (her sweep's rows and lances foreseen, her crystals broken from
// a jump) and falls in phase 6 with all 300 left, about 11000 frames in: she gets no higher than the
// second of the eleven ledges up to where Lusha holds still. Many of her jumps under a ledge (120 pixels
// up) end about 116 pixels high, the button let go after some 9 frames, while slow shots fill the air
// over her; the released shots then catch her low in the arena.
//
// The copies are won: she takes the hearts and the great staff by the door, strikes a copy only while
// it stays quiet for longer than a swing, keeps under the dark Tubaki while its drills spread, and
// sweeps away with the great swing the shots that come at her.
#include <gtest/gtest.h>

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
#include "game/objects/midbosses/ChuubosuSaboten.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/gamehost/DarkCopyTactics.h"
#include "tools/gamehost/LateFightPlayer.h"
#include "tools/gamehost/LushaTactics.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using gamehost::LateFightPlayer;
using testsupport::BossArenaRun;

constexpr int32_t kTitleScene = 0;
// The staff swing that clears shots: the road's great staff, and Falilina's orb in Lusha's second half.
constexpr int32_t kGreatSwing = 26;
// The chase's mid-bosses are the kinds from the cactus up to Hina's last.
constexpr int32_t kFirstChaseMidBoss = 252;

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
        if (std::getenv("LATEFIGHT_TRACE") != nullptr) {
            std::printf("f%d b%03x cam(%.0f,%.0f) p(%.0f,%.0f v%.1f,%.1f g%d) boss(%.0f,%.0f s%d pat%d fr%d)", fightFrames_, b, gameCamera.x, gameCamera.y,
                        player.lastX, player.lastY, player.vx, player.vy, player.onGround, currentBoss->x,
                        currentBoss->y, currentBoss->state, currentBoss->pattern, currentBoss->frame);
            std::printf(" lock%d/%d/%d anim%d life%d hurt%d mg%d", player.actionLock, stagePlay.eventLock,
                        player.inputLockFrames, player.anim, player.life, player.hurt, player.magic);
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

    // A life item lying about while she has hearts to gain: the place to go to.
    static bool LifeToTake(float* x) {
        if (player.life >= 3) return false;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == LifeItem::kKind && o->remove == 0) {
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

    // The nearest object of kinds [first, last] still standing, or null.
    static const cEnemyObjectBase* Nearest(int32_t first, int32_t last) {
        const cEnemyObjectBase* best = nullptr;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind < first || o->kind > last || o->remove != 0 || o->hp < 1.0f) continue;
            if (best == nullptr || std::fabs(o->x - player.lastX) < std::fabs(best->x - player.lastX)) best = o;
        }
        return best;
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

TEST_F(LateFightByKeys, DISABLED_TheDarkHinaIsBeatenAndTheNormalEndingReturnsToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoHina02Place));
    auto* boss = dynamic_cast<Boss_Hina02*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    const int32_t livesBefore = player.lives;
    constexpr int kLimit = 40000;
    while (!HasFatalFailure() && fightFrames_ < kLimit && sceneId == kStagePlayScene && stagePlay.miss == 0) {
        LateFightPlayer::Aim aim;
        float lifeX = 0.0f;
        if (LifeToTake(&lifeX)) {
            aim.move = true;
            aim.goX = lifeX;
        } else if (boss->state >= Boss_Hina02::kFill && boss->state <= Boss_Hina02::kPhase4) {
            // Close in while she idles between her spells; while one runs, only keep clear.
            aim.attack = boss->pattern == 0 || (boss->state - Boss_Hina02::kPhase1) % 2 != 0;
            aim.move = !aim.attack;
            aim.goX = boss->x < player.lastX ? boss->x + 200.0f : boss->x - 200.0f;
            aim.x = boss->x;
            aim.y = boss->y;
        }
        Play(aim);
    }
    ASSERT_EQ(stagePlay.miss, 0) << "she fell in phase " << boss->state << " with " << boss->hp << " left";
    ASSERT_EQ(sceneId, kTitleScene) << "state " << boss->state << ", hp " << boss->hp << " after " << fightFrames_;
    EXPECT_EQ(player.lives, livesBefore);

    ReadSaves();
    EXPECT_EQ(achievementStates[20], 2) << "globalsave.dat: the normal scenario cleared";
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoHina02Place)], 0) << "the normal ending marks no stage";
}

TEST_F(LateFightByKeys, DISABLED_TheChaseAfterHinaIsWonToHerMonologueAndTheClear) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoHinaChasePlace));
    auto* boss = dynamic_cast<Boss_Hina*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    const bool won = Fight(
        30000,
        [&] {
            LateFightPlayer::Aim aim;
            if (const cEnemyObjectBase* m = Nearest(kFirstChaseMidBoss, Boss_Hina::kLastMidBoss)) {
                // The cactus sweeps the whole view while it grows and shrinks: she gets past it while
                // it is short, rather than being driven against the view's edge.
                if (const auto* cactus = dynamic_cast<const ChuubosuSaboten*>(m); cactus != nullptr && cactus->dir == 0) {
                    const bool coming = (cactus->movingRight != 0) == (player.lastX > cactus->x);
                    if (coming) {
                        aim.move = true;
                        aim.goX = cactus->x + (player.lastX > cactus->x ? -160.0f : 160.0f);
                        return aim;
                    }
                }
                aim.attack = true;
                aim.x = m->x;
                aim.y = m->y;
                aim.box = true;
                aim.left = m->boxLeft;
                aim.top = m->boxTop;
                aim.right = m->boxRight;
                aim.bottom = m->boxBottom;
            } else {
                // Keep up with the view as it scrolls.
                aim.move = true;
                aim.goX = gameCamera.x + 420.0f;
            }
            return aim;
        },
        [&] { return sceneId == kStagePlayScene; });
    ASSERT_TRUE(won) << "she fell at (" << player.lastX << ", " << player.lastY << "), chase step " << boss->pattern
                     << ", state " << boss->state << ", view at " << gameCamera.x;
    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(mkdata::kDemoHinaChasePlace)], 1) << "save00.dat: 3-7 cleared";
    EXPECT_EQ(gameData.worldOpen[2], 1) << "world 3's last stage opens world 4";
    EXPECT_EQ(achievementStates[8], 2) << "globalsave.dat: the chase's end";
}

TEST_F(LateFightByKeys, DISABLED_LushaIsBeatenThroughAllHerPhasesAndHerDoorLeadsOn) {
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoLushaPlace));
    auto* boss = dynamic_cast<Boss_Lusha*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    // The great staff she finds by the door, and Falilina's orb of it in the second half.
    keys_.KeepMagic(kGreatSwing);
    keys_.StopShort(true);
    keys_.SweepShots(true);
    // A full jump's length: the beams across the arena are seen before a jump would land her in one.
    keys_.LookAhead(96);
    keys_.FollowSpeedUps(true);
    // Jumps played out as high as the held button really takes her: the ledges are a full jump apart.
    keys_.ExactJumps(true);
    // Her shots are dodged at a run.
    keys_.Runs(true);
    // Her shots rain from above: no swing that holds her in the air but at her crystals. The great swing's wide blow
    // reaches her where she hovers over the heroine's head (her 38 pixels and the blow's 30, less a
    // little room).
    keys_.AirSwings(false);
    keys_.GreatSwingReach(64.0f);
    // A crystal breaks within 90 pixels of the blow: a jump from beside it does.
    keys_.AirSwingSpan(45.0f);
    int32_t stateSeen = -1;
    const bool won = Fight(
        60000,
        [&] {
            if (boss->state != stateSeen) {
                stateSeen = boss->state;
                std::printf("lusha: state %d at frame %d, hp %.0f, hearts %d\n", boss->state, fightFrames_, boss->hp,
                            player.life);
            }
            LateFightPlayer::Aim aim;
            std::vector<LateFightPlayer::Foreseen> places;
            gamehost::lusha::Aim(*boss, &aim, &places);
            keys_.AirSwings(gamehost::lusha::BreaksCrystal(aim));
            if (LifeToTake(&aim.goX) || GreatStaffToTake(&aim.goX)) {
                aim = {};
                aim.move = true;
                float x = 0.0f;
                if (LifeToTake(&x) || GreatStaffToTake(&x)) aim.goX = x;
            }
            keys_.Foresee(std::move(places));
            return aim;
        },
        [&] { return areaInfo.area == mkdata::kDemoLushaArena; });
    ASSERT_TRUE(won) << "she fell in state " << boss->state << ", pattern " << boss->pattern << " with "
                     << boss->hp << " left";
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
    keys_.KeepMagic(kGreatSwing);
    keys_.StopShort(true);
    keys_.SweepShots(true);
    const bool won = Fight(
        40000,
        [&] {
            LateFightPlayer::Aim aim;
            // The hearts and the great staff by the door first.
            if (LifeToTake(&aim.goX) || GreatStaffToTake(&aim.goX)) {
                aim.move = true;
                return aim;
            }
            // A copy struck while it stays quiet, away from the others while they strike; the dark
            // Tubaki's drills foreseen.
            std::vector<LateFightPlayer::Foreseen> drills;
            gamehost::darkcopies::Aim(Boss_Falilina::kDarkAsuka, Boss_Falilina::kDarkHina, &aim, &drills);
            keys_.Foresee(std::move(drills));
            return aim;
        },
        [&] { return sceneId == kStagePlayScene; });
    ASSERT_TRUE(won) << "she fell in state " << boss->state;
    ASSERT_EQ(sceneId, kTitleScene);
    ReadSaves();
    EXPECT_GT(gameData.slotPlayTime[0], 0) << "save00.dat written as she left";
}

}  // namespace
