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
// (DarkHinaAim).
//
// Lusha is won with the hearts and the great staff from her door: the player wins phases 1 and 2,
// takes 120 of 150 in the capture (so phase 4 only needs three blows), wins phases 4 and 5 (her sweep's
// rows and lances foreseen, her crystals broken from a jump) and in phase 6 climbs the eleven ledges
// to the top one under where she holds still (each jump played out as her frame lands it, a fall off a
// ledge weighed as a heavy cost, waiting under her point while a gale would catch her beside it). On
// the top ledge she sweeps away the slow shots about her before their release and strikes Lusha from
// right under her, where the gale only presses her down, with no jump that the gale would lift away.
// (The player remembers objects by address, and a shot made where another was freed takes over its
// motion: a run repeats exactly in the same environment, but a change elsewhere may send it another
// way.)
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
#include "game/core/MagicCasts.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/objects/bossparts/EnemyBullet_HinaChainMake.h"
#include "game/objects/bossparts/EnemyBullet_Hinahasira.h"
#include "game/objects/items/LifeItem.h"
#include "game/objects/items/MagicGet.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tools/gamehost/DarkCopyTactics.h"
#include "tools/gamehost/HinaChaseTactics.h"
#include "tools/gamehost/LateFightPlayer.h"
#include "tools/gamehost/LushaTactics.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using gamehost::LateFightPlayer;
using testsupport::BossArenaRun;

constexpr int32_t kTitleScene = 0;
// The staff swing that clears shots: the road's great staff, and Falilina's orb in Lusha's second half.
constexpr int32_t kGreatSwing = 26;
// The thunder's bolt falls this far before her, and its cast holds her this many frames.
constexpr float kBoltAhead = 120.0f;
constexpr int kBoltHold = 13;
// Against the dark Hina a jump is taken only when it buys real room: in the air she cannot cast,
// and her angels and volleys fill the air.
constexpr float kJumpCost = 40.0f;
// Plans are played out to where a full jump lands.
constexpr int kFullJumpFrames = 56;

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

    // An orb of magic `id` lying about while she does not hold that magic: the place to go to.
    static bool OrbToTake(int32_t id, float* x) {
        if (player.magic == id) return false;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == MagicGet::kKind && o->dir == id && o->remove == 0 && InView(o->x)) {
                *x = o->x;
                return true;
            }
        }
        return false;
    }

    // A bolt of the thunder at `x`, `y`: cast from beside it, wherever it floats.
    static LateFightPlayer::Aim Bolt(float x, float y) {
        LateFightPlayer::Aim aim;
        aim.attack = true;
        aim.x = x;
        aim.y = y;
        aim.ahead = kBoltAhead;
        aim.still = kBoltHold;
        return aim;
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

// The dark Hina's spells, foreseen from her phase, pattern and frame (`bolt` is the plain attack).
// - Her lasers (phase 1 pattern 2, phase 4 pattern 4) stream along the floor the way she faces once
//   she has fled: the heroine follows her while she flees and then stands behind her; where she could
//   not get behind in time, she leaps as the stream arrives (it passes within a full jump's airtime).
// - Her dark shots (phase 1 pattern 3) are born 100 pixels before and behind her and go the way she
//   faces: she waits behind them, out of the bolt's reach.
// - Her pairs of shots run both ways along the floor at several speeds: she waits where the waves
//   reach her apart, each seen in time to be jumped.
// Her spirals (phase 4 pattern 3, every 86th frame from 172): sixty shots from 250 pixels over her,
// one every 1000 of angle from aimAngle on, speeding up from rest by 0.03 a frame; the ring they
// make has one gap, of 6536 around aimAngle - 2268. What was seen of each spiral as it was cast.
struct Spiral {
    int32_t castAt;  // the pattern frame
    float x, y;      // where its shots start
    int32_t gap;     // the angle of the gap's middle
};

// Where on her floor the gap of `s` lies (its middle, clipped to the hall), or false when the gap
// misses her floor.
bool SpiralGap(const Spiral& s, float* x) {
    constexpr float kHalfGap = 3268.0f;
    constexpr float kTurn = 65536.0f;
    const float depth = player.lastY - s.y;
    float lo = 1e9f;
    float hi = -1e9f;
    for (float a : {static_cast<float>(s.gap) - kHalfGap + 600.0f, static_cast<float>(s.gap) + kHalfGap - 600.0f}) {
        const double r = static_cast<double>(a) * 2.0 * 3.14159265358979 / kTurn;
        const double down = std::sin(r);
        const float at = down > 0.05 ? s.x + depth * static_cast<float>(std::cos(r) / down) : (std::cos(r) > 0 ? 1e4f : -1e4f);
        lo = std::min(lo, at);
        hi = std::max(hi, at);
    }
    lo = std::max(lo, 60.0f);
    hi = std::min(hi, 1220.0f);
    if (lo > hi) return false;
    *x = 0.5f * (lo + hi);
    return true;
}

LateFightPlayer::Aim DarkHinaAim(const Boss_Hina02& boss, const LateFightPlayer::Aim& bolt,
                                 std::vector<Spiral>& spirals) {
    if (boss.state == Boss_Hina02::kPhase4 && boss.pattern == 3) {
        if (boss.frame > 150 && boss.frame % 86 == 0) {
            spirals.push_back({boss.frame, boss.x, boss.y - 250.0f, boss.aimAngle - 2268});
        }
    } else {
        spirals.clear();
    }
    // The oldest spiral whose ring has not yet passed her: where its gap meets her floor.
    for (const Spiral& s : spirals) {
        const float t = static_cast<float>(boss.frame - s.castAt);
        const float reach = 0.015f * t * (t + 1.0f);
        if (reach > std::hypot(player.lastX - s.x, player.lastY - s.y) + 40.0f) continue;
        float gapX = 0.0f;
        if (!SpiralGap(s, &gapX)) break;
        LateFightPlayer::Aim aim;
        aim.move = true;
        aim.goX = gapX;
        return aim;
    }
    // Her pillars strike the 30 pixels to either side of where they stand from their frame 81 to 95,
    // at any height: out of that column before then.
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != EnemyBullet_Hinahasira::kKind || o->remove != 0 || o->frame < 30 || o->frame > 96) continue;
        if (std::fabs(player.lastX - o->x) < 80.0f) {
            LateFightPlayer::Aim aim;
            aim.move = true;
            const bool left = player.lastX < o->x ? o->x - 100.0f > 40.0f : o->x + 100.0f > 1240.0f;
            aim.goX = o->x + (left ? -100.0f : 100.0f);
            return aim;
        }
    }
    constexpr int32_t kFacingLeft = 9;
    constexpr int32_t kPhase3 = 9;
    constexpr float kLaserSpeed = 16.0f;
    const int32_t phase = boss.state;
    const int32_t pattern = boss.pattern;
    const int32_t frame = boss.frame;
    const bool p1 = phase == Boss_Hina02::kPhase1;
    const bool p4 = phase == Boss_Hina02::kPhase4;
    // The side behind her: +1 right of her when she faces left.
    const float back = boss.anim == kFacingLeft ? 1.0f : -1.0f;
    const bool behind = (player.lastX - boss.x) * back > 10.0f;
    LateFightPlayer::Aim aim = bolt;
    if ((p1 && pattern == 2) || (p4 && pattern == 4)) {
        const int32_t fleeEnd = p1 ? 90 : 100;
        const int32_t first = p1 ? 135 : 120;
        const int32_t last = p1 ? 170 : 180;
        if (frame < fleeEnd) {
            // Close on her as she flees, to get behind her when she stops.
            aim = LateFightPlayer::Aim{};
            aim.move = true;
            aim.goX = boss.x;
            return aim;
        }
        aim.side = static_cast<int>(back);
        if (!behind && player.onGround != 0 && frame <= last) {
            // When the stream's first shot comes to her.
            const float gap = std::fabs(boss.x - back * 40.0f - player.lastX) - 30.0f;
            const float arrives = static_cast<float>(first) + std::max(gap, 0.0f) / kLaserSpeed;
            aim.leapIn = std::max(0, static_cast<int>(arrives) - 6 - frame);
        }
        return aim;
    }
    if (p1 && pattern == 3) {
        // Close on her while she flees; then behind her, just beyond the shots' birthplace 100
        // pixels behind her (they go forward from there), casting from there; unless she cannot
        // get past it before the first is born (frame 146): then well before her, where the low
        // shots come slowly enough to be jumped.
        if (frame < 90) {
            aim = LateFightPlayer::Aim{};
            aim.move = true;
            aim.goX = boss.x;
        } else if ((player.lastX - boss.x) * back > 40.0f || frame < 128) {
            aim.x = boss.x + back * 55.0f;  // she casts from 130-220 pixels behind her
            aim.side = static_cast<int>(back);
        } else {
            aim = LateFightPlayer::Aim{};
            aim.move = true;
            aim.goX = boss.x - back * 300.0f;
        }
        return aim;
    }
    if ((p1 && pattern == 1) || (phase == Boss_Hina02::kPhase1 + 2 && pattern == 3)) {
        // Her spears come down on the place she took at frame 100 (phase 2: 150 pixels to either
        // side of it) and burst into shots along the floor both ways: away from there by then.
        if (frame >= 95) {
            const float spread = p1 ? 0.0f : 150.0f;
            float safe = boss.strikeX + (player.lastX < boss.strikeX ? -1.0f : 1.0f) * (spread + 180.0f);
            if (frame < 100) safe = player.lastX + (player.lastX < boss.x ? -1.0f : 1.0f) * 180.0f;
            if (spread > 0.0f && std::fabs(player.lastX - boss.strikeX) < 60.0f) safe = boss.strikeX;
            aim = LateFightPlayer::Aim{};
            aim.move = true;
            aim.goX = std::clamp(safe, 60.0f, 1220.0f);
        }
        return aim;
    }
    if (phase == kPhase3 && ((pattern == 2 && frame >= 150 && frame < 200) || (pattern == 5 && frame >= 110 && frame < 200))) {
        // Shots aimed at her from above (the chain makers at frame 170, the volleys of frames
        // 120-170): she keeps running one way, so that each comes down where she was.
        aim = LateFightPlayer::Aim{};
        aim.move = true;
        aim.goX = player.lastX + (player.lastX < 640.0f ? 400.0f : -400.0f);
        if (frame >= 160) aim.goX = player.lastX + (player.vx >= 0.0f ? 300.0f : -300.0f);
        aim.goX = std::clamp(aim.goX, 60.0f, 1220.0f);
        return aim;
    }
    if (p4 && pattern == 5 && frame >= 100) {
        // Her chain maker (frame 150) hunts her, laying shots where it passes that stay 130 frames:
        // its first run comes along the floor from her. The heroine waits close to her, runs at
        // the maker and leaps it, landing past her where no chain lies; then keeps away from it.
        const float side = player.lastX < boss.x ? -1.0f : 1.0f;
        const cEnemyObjectBase* maker = nullptr;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == EnemyBullet_HinaChainMake::kKind && o->remove == 0) maker = o;
        }
        aim = LateFightPlayer::Aim{};
        aim.move = true;
        if (frame < 150) {
            aim.goX = std::clamp(boss.x + side * 170.0f, 60.0f, 1220.0f);
            return aim;
        }
        if (maker == nullptr) return aim;
        const bool coming = (maker->x - player.lastX) * (boss.x - player.lastX) > 0.0f;
        if (coming && player.onGround != 0) {
            aim.goX = boss.x - side * 200.0f;
            aim.leapIn = std::fabs(maker->x - player.lastX) < 95.0f ? 0 : 1;
            return aim;
        }
        const float away = player.lastX < maker->x ? -1.0f : 1.0f;
        aim.goX = player.lastX + away * 300.0f;
        if (aim.goX < 100.0f || aim.goX > 1180.0f) aim.goX = maker->x - away * 300.0f;
        aim.goX = std::clamp(aim.goX, 100.0f, 1180.0f);
        return aim;
    }
    if ((p1 && pattern == 4) || (phase == kPhase3 && pattern == 4)) {
        // Phase 1's waves (speeds 3, 7, 15 from frames 70, 110, 160) reach a place 656 pixels off
        // as two, the last two together; phase 3's (speed 4 every 40 frames, then 15) come apart.
        const float off = p1 ? 656.0f : 300.0f;
        aim = LateFightPlayer::Aim{};
        aim.move = true;
        aim.goX = boss.x < 640.0f ? boss.x + off : boss.x - off;
        return aim;
    }
    return aim;
}

TEST_F(LateFightByKeys, TheDarkHinaIsBeatenAndTheNormalEndingReturnsToTheTitle) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "some 6,700 program frames with the ending's talk: the plain build runs this fight";
#endif
    ASSERT_NO_FATAL_FAILURE(EnterArena(mkdata::kDemoHina02Place));
    auto* boss = dynamic_cast<Boss_Hina02*>(currentBoss);
    ASSERT_NE(boss, nullptr);
    const int32_t livesBefore = player.lives;
    // The hall's hearts and the thunder's orb first; then bolts on her from beside her.
    keys_.KeepMagic(magic::kThunder);
    keys_.RunFull(true);
    keys_.WeighPassing(true);
    keys_.Fear(EnemyBullet_HinaChainMake::kKind);
    keys_.JumpCost(kJumpCost);
    keys_.LookAhead(kFullJumpFrames);
    std::vector<Spiral> spirals;
    constexpr int kLimit = 40000;
    while (!HasFatalFailure() && fightFrames_ < kLimit && sceneId == kStagePlayScene && stagePlay.miss == 0) {
        LateFightPlayer::Aim aim;
        float itemX = 0.0f;
        const bool fighting = boss->state >= Boss_Hina02::kFill && boss->state <= Boss_Hina02::kPhase4;
        if (fighting && (LifeToTake(&itemX, true) || OrbToTake(magic::kThunder, &itemX))) {
            aim.move = true;
            aim.goX = itemX;
        } else if (fighting) {
            aim = DarkHinaAim(*boss, Bolt(boss->x, boss->y), spirals);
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

TEST_F(LateFightByKeys, TheChaseAfterHinaIsWonToHerMonologueAndTheClear) {
#if defined(__SANITIZE_ADDRESS__)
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
#if defined(__SANITIZE_ADDRESS__)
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
