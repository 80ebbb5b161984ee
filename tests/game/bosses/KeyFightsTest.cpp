// The fights of Asuka, Tubaki and the sheep butler won with keys alone. The heroine comes into the
// arena along the road's doors as play brings her; from there the fight player chooses every button
// from what the game shows (talks read with MAGIC, shots dodged, the boss struck with the plain staff,
// which is all the road gives her there, and in Asuka's fights also with the thunder or the rock the
// staff knocks out of her) and nothing else touches the game until the world map comes
// after the clear. Every stage starts her with one heart: Asuka's rematch arena and the sheep butler's
// hang two more near where she comes in, and she takes them before the fight begins; Tubaki's arenas
// hold two at the door the heroine comes in at, taken as she lands. The saves then hold the stage
// cleared, the next world open and the boss's achievements. What was pressed is left beside the test
// as "<boss>_keys.txt", an input script. For Tubaki the player is told her patterns as a person who
// knows them reads them off the screen (TubakiTactics); in the rematch also how her out-moving shot
// pushes the heroine and where her sparks crawl. KEYFIGHT_TRACE=1 prints every frame of a fight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "game/bosses/Boss_Hituji.h"
#include "game/bosses/cStandardBoss.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cBossBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tests/game/bosses/BossArenaRun.h"
#include "tests/support/Sanitizers.h"
#include "tools/gamehost/AsukaTactics.h"
#include "tools/gamehost/FightPlayer.h"
#include "tools/gamehost/SheepTactics.h"
#include "tools/gamehost/TubakiTactics.h"
#include "tools/mkdata/DemoWorld.h"

namespace {

using testsupport::BossArenaRun;

constexpr int32_t kTubaki = 302;
constexpr int32_t kTubaki02 = 305;

struct KeyFight {
    const char* name;
    mkdata::DemoPlace place;
    int32_t bossKind;
    int32_t clearAchievement;  // -1: the fight gives none
    int32_t unhurtAchievement;
    int frameLimit;  // from the arena's door to the world map
    bool plainBuildOnly;
};

void PrintTo(const KeyFight& f, std::ostream* os) { *os << f.name; }

constexpr KeyFight kKeyFights[] = {
    {"asuka", mkdata::kDemoAsukaPlace, 301, 0, 1, 60000, true},
    {"asuka02", mkdata::kDemoAsuka02Place, 304, 12, 13, 60000, true},
    {"hituji", mkdata::kDemoHitujiPlace, 308, -1, -1, 60000, true},
    {"tubaki", mkdata::kDemoTubakiPlace, 302, 4, 5, 60000, true},
    {"tubaki02", mkdata::kDemoTubaki02Place, 305, 16, 17, 60000, true},
};

class KeyFightRun : public BossArenaRun, public ::testing::WithParamInterface<KeyFight> {
  protected:
    // One frame of a trace: the keys, the heroine (with her magic, the event lock and the hit stop), the
    // boss, and what hurts or holds her near her (kind / dir (place from her)).
    static void Trace(int at, uint16_t pressed, const cBossBase& boss) {
        std::printf(
            "%5d keys %03x her (%6.1f, %6.1f) v (%5.2f, %5.2f) life %d magic %d lock %d stop %d | boss s%d "
            "p%d "
            "f%d (%6.1f, %6.1f) hp %.0f |",
            at, pressed, player.lastX, player.lastY, player.vx, player.vy, player.life, player.magic,
            stagePlay.eventLock, stagePlay.hitStopFrames, boss.state, boss.pattern, boss.frame, boss.x,
            boss.y, boss.hp);
        for (const cEnemyObjectBase* o : objectManager.objects) {
            // The slow and the out-moving shots do not hurt but hold her.
            const bool holds =
                o->kind == ObjectKinds::kEnemyBulletSlow || o->kind == ObjectKinds::kEnemyBulletOutMove;
            if (o->remove || (!o->harmful && !holds) || o->hp <= 0.0f) continue;
            if (std::fabs(o->x - player.lastX) > 200.0f || std::fabs(o->y - player.lastY) > 200.0f) continue;
            std::printf(" %d/%d(%.0f,%.0f)", o->kind, o->dir, o->x - player.lastX, o->y - player.lastY);
        }
        std::printf("\n");
    }
};

TEST_P(KeyFightRun, IsWonWithKeysAloneAndTheClearIsSaved) {
    const KeyFight& fight = GetParam();
#if defined(NURIHA_ADDRESS_SANITIZER)
    if (fight.plainBuildOnly)
        GTEST_SKIP() << "tens of thousands of program frames: the plain build runs this fight";
#endif
    ASSERT_NO_FATAL_FAILURE(EnterArena(fight.place));
    cBossBase* boss = currentBoss;
    ASSERT_NE(boss, nullptr);
    const bool sheep = fight.bossKind == Boss_Hituji::kKind;
    ASSERT_EQ(dynamic_cast<Boss_Hituji*>(boss) != nullptr, sheep);
    int32_t achievementsBefore[kAchievementCount];
    for (int32_t i = 0; i < kAchievementCount; ++i) achievementsBefore[i] = achievementStates[i];

    const bool tubakiFight = fight.bossKind == kTubaki || fight.bossKind == kTubaki02;
    // Tubaki's patterns, the things she lets out and her rows of drills, as the player is told them.
    const gamehost::TubakiTactics tubaki(boss, fight.bossKind);
    // The sheep butler's game is played from the arena's left end, her back to the wall.
    const gamehost::SheepStation station(gamehost::SheepStation::kArenaStation);
    gamehost::FightPlayer::TargetFinder target = gamehost::FightPlayer::BossTarget(boss);
    if (sheep) target = station.Target();
    // Asuka's and Tubaki's fights as the route's walker hands them over; Tubaki's start as Asuka's do.
    gamehost::AsukaTactics asuka(boss, fight.bossKind);
    std::unique_ptr<gamehost::FightPlayer> chosen =
        tubakiFight ? gamehost::TubakiFightPlayer(boss, tubaki, asuka)
                    : std::make_unique<gamehost::FightPlayer>(boss, target);
    gamehost::FightPlayer& keys = *chosen;
    if (sheep) station.Teach(keys);
    if (!sheep && !tubakiFight) asuka.Teach(keys);
    const int start = frame_;
    int misses = 0;
    bool cleared = false;
    bool unhurt = false;
    int32_t sheepCount = 0;
    // KEYFIGHT_TRACE=1: each frame's keys, the heroine, the boss and the harmful things near her.
    const bool trace = std::getenv("KEYFIGHT_TRACE") != nullptr;
    while (!HasFatalFailure() && sceneId == kStagePlayScene && frame_ - start < fight.frameLimit) {
        asuka.See();
        const uint16_t pressed = keys.Buttons();
        if (trace) Trace(frame_ - start, pressed, *boss);
        Step(pressed);
        if (stagePlay.miss && misses == 0) ++misses;
        if (!cleared && stagePlay.stageClear) {
            cleared = true;
            unhurt = player.unhurt == 1;
            if (sheep) sheepCount = static_cast<Boss_Hituji*>(boss)->hitCount;
        }
        if (stagePlay.miss) break;
    }
    const int frames = frame_ - start;
    // Counted in the program's frames from the title's start.
    std::ofstream(program_.Saved() / (std::string(fight.name) + "_keys.txt"))
        << keys.Script(static_cast<uint64_t>(start));
    std::printf("%s: %d frames from the arena's door to the world map\n", fight.name, frames);
    ASSERT_EQ(misses, 0) << "she was knocked out after " << frames << " frames";
    ASSERT_TRUE(cleared) << "the boss stands after " << frames << " frames, state " << boss->state << ", hp "
                         << boss->hp;
    ASSERT_NE(sceneId, kStagePlayScene) << "the clear leads to the world map";
    if (sheep) {
        EXPECT_GE(sheepCount, Boss_Hituji::kGoal);
    }

    ReadSaves();
    EXPECT_EQ(gameData.stageCleared[StageIndex(fight.place)], 1)
        << fight.place.world << "-" << fight.place.stage;
    if (fight.clearAchievement >= 0) {
        EXPECT_EQ(gameData.worldOpen[fight.place.world - 1], 1) << "the world's last stage opens the next";
        EXPECT_EQ(achievementStates[fight.clearAchievement], 2);
        EXPECT_EQ(achievementStates[fight.unhurtAchievement], unhurt ? 2 : 1);
    } else {
        // The counting game sets no achievement of its own; the save's own evaluation may add those of
        // the lives and the purse (the sheep drop two coins each) and of them all.
        for (int32_t i = 0; i < kAchievementCount; ++i) {
            if (i == 24 || i == 25 || i == 47) continue;
            EXPECT_EQ(achievementStates[i], achievementsBefore[i]) << "achievement " << i;
        }
    }
}

std::string FightName(const ::testing::TestParamInfo<KeyFight>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Bosses, KeyFightRun, ::testing::ValuesIn(kKeyFights), FightName);

}  // namespace
