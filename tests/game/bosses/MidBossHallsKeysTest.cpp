// The mid-bosses' halls of worlds 4-6 and 8 won with keys alone. The heroine comes into the hall along the
// road's doors as play brings her (the stage entered as the world map starts it, with what a stage
// start gives her); from the hall's door on the mid-boss player chooses every button from what the
// game shows and nothing else touches the game: it beats the mid-boss with the plain staff and takes
// the door its defeat leaves into the room beyond. What was pressed is left beside the test as
// "<hall>_keys.txt", an input script. MIDBOSS_TRACE=1 prints every frame of a fight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/midbosses/ChuubosuBase.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tests/support/Sanitizers.h"
#include "tools/gamehost/MidBossPlayer.h"
#include "tools/gamehost/RoutePlayer.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

struct MidBossHall {
    const char* name;
    mkdata::DemoPlace place;  // the hall
    int32_t kind;             // the mid-boss waiting there
    int frameLimit;           // from the hall's door to the room beyond
    bool plainBuildOnly;      // thousands of frames of look-ahead planning: too slow sanitised
};

std::ostream& operator<<(std::ostream& os, const MidBossHall& h) { return os << h.name; }

constexpr MidBossHall kHalls[] = {
    {"snow_4_6", {4, 6, 2}, 255, 20000, true},
    {"giant_rabbit_5_3", {5, 3, 2}, 258, 20000, true},
    {"maid_6_3", {6, 3, 2}, 256, 20000, false},
    // With the hearts and the great staff by its hall's door.
    {"skull_8_3", {8, 3, 2}, 259, 20000, false},
};

class MidBossHallRun : public BossArenaRun, public ::testing::WithParamInterface<MidBossHall> {
  protected:
    // One frame of a trace: the keys, the heroine, the mid-boss, and what hurts or holds her near her
    // (kind (place from her)).
    static void Trace(int at, uint16_t pressed) {
        std::printf("%5d keys %03x her (%6.1f, %6.1f) v (%5.2f, %5.2f) life %d |", at, pressed, player.lastX,
                    player.lastY, player.vx, player.vy, player.life);
        if (const cEnemyObjectBase* m = gamehost::MidBossPlayer::Living()) {
            std::printf(" mid-boss p%d f%d (%6.1f, %6.1f) v (%5.2f, %5.2f) hp %.0f |", m->dir, m->frame, m->x, m->y,
                        m->vx, m->vy, m->hp);
        }
        for (const cEnemyObjectBase* o : objectManager.objects) {
            // The slow and the wind shots do not hurt but hold her.
            const bool holds = o->kind == ObjectKinds::kEnemyBulletSlow || o->kind == ObjectKinds::kEnemyBulletWind;
            const bool midBoss = o->kind >= ChuubosuBase::kFirstKind && o->kind <= ChuubosuBase::kLastKind;
            if (o->remove || (!o->harmful && !holds) || o->hp <= 0.0f || midBoss) continue;
            if (std::fabs(o->x - player.lastX) > 200.0f || std::fabs(o->y - player.lastY) > 200.0f) continue;
            std::printf(" %d(%.0f,%.0f)", o->kind, o->x - player.lastX, o->y - player.lastY);
        }
        std::printf("\n");
    }

    // Objects of `kind` that stand.
    static int Count(int32_t kind) {
        int n = 0;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind && !o->remove) ++n;
        }
        return n;
    }
};

TEST_P(MidBossHallRun, IsWonWithKeysAloneAndItsDoorTaken) {
    const MidBossHall& hall = GetParam();
#if defined(NURIHA_ADDRESS_SANITIZER)
    if (hall.plainBuildOnly)
        GTEST_SKIP() << "some 4,000-5,500 program frames planned ahead each: the plain build runs this hall";
#endif
    ASSERT_NO_FATAL_FAILURE(EnterArena(hall.place));
    const cEnemyObjectBase* midBoss = gamehost::MidBossPlayer::Living();
    ASSERT_NE(midBoss, nullptr) << "a mid-boss waits in the hall";
    ASSERT_EQ(midBoss->kind, hall.kind);
    ASSERT_TRUE(gamehost::MidBossPlayer::Knows(hall.kind));
    const ChuubosuBase::Ending* ending = ChuubosuBase::EndingOf(hall.kind);
    ASSERT_NE(ending, nullptr);
    ASSERT_TRUE(ending->door) << "its defeat opens a door";
    ASSERT_EQ(Count(ObjectKinds::kNormalDoor), 0) << "the hall's way on is shut while it stands";
    const int32_t stageArea = areaInfo.area;

    gamehost::MidBossPlayer keys;
    const int start = frame_;
    int misses = 0;
    int beatenAt = -1;
    const bool trace = std::getenv("MIDBOSS_TRACE") != nullptr;
    while (!HasFatalFailure() && sceneId == kStagePlayScene && areaInfo.area == stageArea &&
           frame_ - start < hall.frameLimit) {
        const uint16_t pressed = keys.Buttons();
        if (trace) Trace(frame_ - start, pressed);
        Step(pressed);
        if (beatenAt < 0 && gamehost::MidBossPlayer::Living() == nullptr) beatenAt = frame_ - start;
        if (stagePlay.miss) {
            ++misses;
            break;
        }
    }
    const int frames = frame_ - start;
    std::ofstream(program_.Saved() / (std::string(hall.name) + "_keys.txt"))
        << keys.Script(static_cast<uint64_t>(start));
    std::printf("%s: beaten after %d frames, the hall left after %d frames\n", hall.name, beatenAt, frames);
    const cEnemyObjectBase* standing = gamehost::MidBossPlayer::Living();
    ASSERT_EQ(misses, 0) << "she was knocked out after " << frames << " frames; the mid-boss has "
                         << (standing != nullptr ? standing->hp : 0.0f) << " hit points left";
    ASSERT_GE(beatenAt, 0) << "the mid-boss stands after " << frames << " frames with " << standing->hp
                           << " hit points";
    EXPECT_TRUE(keys.Beaten());
    EXPECT_EQ(keys.Kind(), hall.kind);
    EXPECT_EQ(areaInfo.area, ending->area) << "through the door its defeat left";
    EXPECT_EQ(sceneId, kStagePlayScene);
}

// The route walker meets the head maid in her hall: it hands her to the mid-boss player, which beats
// her, and walks through the door her defeat leaves as it walks through the road's doors.
class MidBossHallWalk : public BossArenaRun {};

TEST_F(MidBossHallWalk, TheRouteWalkerHandsAHallToTheMidBossPlayer) {
    constexpr MidBossHall hall = kHalls[2];
    ASSERT_NO_FATAL_FAILURE(EnterArena(hall.place));
    ASSERT_NE(gamehost::MidBossPlayer::Living(), nullptr);
    const int32_t stageArea = areaInfo.area;
    gamehost::RoutePlayer walker({});
    const int start = frame_;
    int beatenAt = -1;
    while (!HasFatalFailure() && sceneId == kStagePlayScene && areaInfo.area == stageArea && !stagePlay.miss &&
           frame_ - start < hall.frameLimit) {
        Step(walker.Buttons());
        if (beatenAt < 0 && gamehost::MidBossPlayer::Living() == nullptr) beatenAt = frame_ - start;
    }
    std::printf("%s by the route walker: beaten after %d frames, the hall left after %d frames\n", hall.name,
                beatenAt, frame_ - start);
    EXPECT_EQ(walker.Misses(), 0);
    ASSERT_GE(beatenAt, 0) << "the mid-boss stands";
    EXPECT_EQ(areaInfo.area, ChuubosuBase::EndingOf(hall.kind)->area) << "through the door its defeat left";
}

std::string HallName(const ::testing::TestParamInfo<MidBossHall>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Halls, MidBossHallRun, ::testing::ValuesIn(kHalls), HallName);

}  // namespace
