// The route player in the worlds after the first, each stage from save files of a game that has cleared
// every stage before it with its moon shard (written by the game's own save code): the title's start
// (into 1-1, played to its goal), the world map's path to the stage (over into its world when it is a
// world's first), and the stage through its doors to the goal with its moon shard taken on the way,
// chosen frame by frame from what the game shows. Where a stage's fight is not the walk's own, the walker
// hands it to the player told of it: a hall's mid-boss to the mid-boss player, 3-7's chase after Hina to
// the late-fight player, Asuka's rematch in 4-7 to the fight player told her patterns. A world's last
// stage opens the next world.
//
// A world's stages are a few rows of kWalks.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Scene.h"
#include "game/core/WorldTables.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cBossBase.h"
#include "game/core/cGameData.h"
#include "game/core/cStageBase.h"
#include "game/core/cStagePlay.h"
#include "game/objects/goals/WorldSelectDoor.h"
#include "tests/playthrough/WalkerProgram.h"
#include "tests/support/Sanitizers.h"
#include "tools/gamehost/DevelopmentSaves.h"
#include "tools/gamehost/RoutePlayer.h"

namespace {

using gamehost::RoutePlayer;

constexpr int32_t kStageScene = 5;

// Thousands of program frames: the sanitisers' build leaves the stage to the plain one.
constexpr const char* kLong = "thousands of program frames: the plain build walks this stage";

struct StageWalk {
    const char* name;
    gamehost::RouteStage stage;
    std::set<int32_t> areas;  // the areas she must walk
    int frameLimit;
    // The misses she still takes there (0: none), each with its cause beside the row.
    int knownMisses;
    // The players the walker hands the stage's fights to (RoutePlayer::HandOver bits; 0: the walk's own).
    uint32_t handsOver;
    // The last stage of its world: its clear opens the next world.
    bool opensNextWorld;
    // Why the sanitisers' build skips the stage; null: it walks it too.
    const char* sanitizerSkip;
};

void PrintTo(const StageWalk& w, std::ostream* os) { *os << w.name; }

const StageWalk kWalks[] = {
    // World 2.
    {"StarHill", {2, 1}, {1, 2}, 6000, 0, 0, false, nullptr},
    // The rail lift's loop, then the tower area's gap under the up-down lift.
    {"ShootingStarPath", {2, 2}, {1, 2}, 6000, 0, 0, false, kLong},
    // Tubaki's meeting, then past the boxer pacing between the hill and the ice block.
    {"CometField", {2, 3}, {1, 2}, 6000, 0, 0, false, kLong},
    // The bridge's area scrolls by itself.
    {"NightBridge", {2, 4}, {1, 2, 3}, 8000, 0, 0, false, kLong},
    // The door on the gap's platform leads to the secret room; the road's door is the other one.
    {"MilkyWayBank", {2, 5}, {1, 2}, 6000, 0, 0, false, kLong},
    // 2-6, Tubaki's temple, is RouteStageWalk.ReachesTubakisArena... below.

    // World 3, the desert.
    {"SandSea", {3, 1}, {1, 2}, 8000, 0, 0, false, kLong},
    // The first area's floor holds a quicksand pit.
    {"MirageRoad", {3, 2}, {1, 2}, 8000, 0, 0, false, kLong},
    {"CactusStreet", {3, 3}, {1, 2}, 8000, 0, 0, false, kLong},
    // The door on the gap's platform leads to the secret room; the road's door is the other one.
    {"QuicksandValley", {3, 4}, {1, 2}, 8000, 0, 0, false, kLong},
    // The second area scrolls by itself.
    {"WindRippleHill", {3, 5}, {1, 2}, 10000, 0, 0, false, kLong},
    {"StormRuins", {3, 6}, {1, 2}, 8000, 0, 0, false, kLong},
    // The chase after Hina, with its three mid-bosses, set up for the late-fight player as its fight
    // test sets it up.
    {"BeyondTheOasis", {3, 7}, {1, 2}, 30000, 0, RoutePlayer::kLateFightPlayer, true, kLong},

    // World 4.
    {"SnowWoods", {4, 1}, {1, 2}, 8000, 0, 0, false, nullptr},
    // The tall cave area with the icicles hanging under the platform by the goal.
    {"IcicleCave", {4, 2}, {1, 2}, 8000, 0, 0, false, kLong},
    {"SnowmanSquare", {4, 3}, {1, 2}, 8000, 0, 0, false, kLong},
    // Past the snow monster, felled on the run; the pass's second area scrolls up by itself, and she
    // climbs its steps with the view to the goal on the ledge at the top.
    {"BlizzardPass", {4, 4}, {1, 2}, 10000, 0, 0, false, kLong},
    // The door on the gap's platform leads to the secret room; the road's door is the other one.
    {"IceLake", {4, 5}, {1, 2}, 8000, 0, 0, false, kLong},
    // The snow child's hall: the door on past it opens with her defeat. Three known misses: coming in
    // from the road the mid-boss player meets her snowballs in another order than its hall's test and
    // is knocked out three times before it wins.
    {"SilverHill", {4, 6}, {1, 2, 3}, 20000, 3, RoutePlayer::kMidBossPlayer, false, kLong},
    // Asuka's rematch, fought by the fight player told her patterns as her arena's fight test tells
    // them (the staff, and the rock or the thunder it knocks out of her). One known miss: with the
    // staff alone, coming in from the road she was knocked out once, at her last hit point, before the
    // fight was won.
    {"ThawGate", {4, 7}, {1, 2}, 70000, 1, RoutePlayer::kAsukaTactics, true, kLong},

    // World 5, the lake.
    {"LakeShore", {5, 1}, {1, 2}, 8000, 0, 0, false, kLong},
    {"WaterwheelWoods", {5, 2}, {1, 2}, 8000, 0, 0, false, kLong},
    // The giant rabbit's hall, then the road past it. One known miss: coming in from the road the
    // mid-boss player meets the rabbit's leaps in another order than its hall's test, and is knocked
    // out once before it wins.
    {"LilyPadCrossing", {5, 3}, {1, 2, 5}, 25000, 1, RoutePlayer::kMidBossPlayer, false, kLong},
    // The door on the gap's platform leads to the secret room; the road's door is the other one.
    {"MistyCove", {5, 4}, {1, 2}, 8000, 0, 0, false, kLong},
    // The second area rises by itself: she climbs its steps with the view to the goal at the top.
    {"BehindTheFalls", {5, 5}, {1, 2}, 10000, 0, 0, false, kLong},
    {"MoonlitWaterside", {5, 6}, {1, 2}, 8000, 0, 0, false, kLong},
    // 5-7, Tubaki's rematch, is not yet won from the road (her arena's own test wins it from the door).

    // World 6, the castle.
    {"CastleGate", {6, 1}, {1, 2}, 8000, 0, 0, false, kLong},
    {"Cloister", {6, 2}, {1, 2}, 8000, 0, 0, false, kLong},
    // The head maid's hall in the library, then the road past it.
    {"Library", {6, 3}, {1, 2, 4}, 15000, 0, RoutePlayer::kMidBossPlayer, false, kLong},
    // The clock tower's second area rises by itself: she climbs with the view to the goal at the top.
    {"ClockTower", {6, 4}, {1, 2}, 10000, 0, 0, false, kLong},
    // The door on the gap's platform leads to the secret room; the road's door is the other one.
    {"Dungeon", {6, 5}, {1, 2}, 8000, 0, 0, false, kLong},
    // 6-6, the dark Hina, is not yet won from the road (her hall's own test wins it from the door).
};

// The walker's program, from saves that have cleared everything before a stage.
class RouteStageWalk : public testsupport::WalkerProgram {
  protected:
    // Saves in which everything before the stage is cleared: the stage before it in its world, or the
    // whole world before (before world 7, the moon arrival's saves).
    static void ClearedBefore(gamehost::RouteStage at) {
        gamehost::WriteSavesBefore(at.world, at.stage);
    }
    // What the saves held before is kept: every stage of the worlds before the stage's, and of its own
    // world those before it, cleared with its moon shard; its world open.
    static void ExpectClearedBefore(gamehost::RouteStage at) {
        int32_t checked = 0;
        for (int32_t w = 1; w <= at.world; ++w) {
            const WorldTable* table = FindWorldTable(w);
            ASSERT_NE(table, nullptr) << "world " << w;
            for (size_t i = 0; i < table->nodeCount; ++i) {
                const WorldNodeSpec& node = table->nodes[i];
                if (node.type != kNodeStage && node.type != kNodeTowerStage) continue;
                if (w == at.world && node.stage >= at.stage) continue;
                const int32_t index = cGameData::StageIndex(w, node.stage);
                ASSERT_GE(index, 0) << w << "-" << node.stage;
                EXPECT_EQ(gameData.stageCleared[index], 1) << w << "-" << node.stage;
                // The moon tower's clear, by the moon arrival's talk, records no shard.
                EXPECT_EQ(gameData.moonShard[index], node.type == kNodeTowerStage ? 0 : 1)
                    << w << "-" << node.stage;
                ++checked;
            }
        }
        EXPECT_GE(checked, 6 * (at.world - 1)) << "the worlds before hold six stages at least";
        EXPECT_TRUE(WorldSelectDoor::WorldOpen(at.world)) << "world " << at.world << " open";
    }
};

class WorldWalk : public RouteStageWalk, public ::testing::WithParamInterface<StageWalk> {};

TEST_P(WorldWalk, ClearsTheStageWithItsMoonShardWithinItsKnownMisses) {
    const StageWalk& walk = GetParam();
#if defined(NURIHA_ADDRESS_SANITIZER)
    if (walk.sanitizerSkip != nullptr) GTEST_SKIP() << walk.sanitizerSkip;
#endif
    const gamehost::RouteStage at = walk.stage;
    ClearedBefore(at);
    const int32_t index = cGameData::StageIndex(at.world, at.stage);
    const std::vector<int32_t> flagsBefore(std::begin(gameData.worldOpen), std::end(gameData.worldOpen));

    RoutePlayer walker({at});
    walker.TakeShards(true);
    std::set<int32_t> areas;
    std::set<std::pair<int32_t, int32_t>> stages;  // (world, stage) played
    while (!HasFatalFailure() && !walker.Done() && frame_ < walk.frameLimit) {
        Step(walker.Buttons());
        if (sceneId == kStageScene) {
            stages.insert({areaInfo.world, areaInfo.stage});
            if (areaInfo.world == at.world && areaInfo.stage == at.stage) areas.insert(areaInfo.area);
        }
    }
    ASSERT_TRUE(walker.Done()) << "after " << frame_ << " frames: scene " << sceneId << ", " << areaInfo.world
                               << "-" << areaInfo.stage << " area " << areaInfo.area;
    EXPECT_LE(walker.Misses(), walk.knownMisses);
    EXPECT_EQ(walker.HandedOver(), walk.handsOver) << "the players the stage's fights were handed to";
    EXPECT_EQ(gameData.stageCleared[index], 1);
    EXPECT_EQ(gameData.moonShard[index], 1) << "the moon shard taken";
    EXPECT_EQ(WorldSelectDoor::WorldOpen(at.world + 1), walk.opensNextWorld) << "the next world opens";
    if (!walk.opensNextWorld) {
        EXPECT_EQ(gameData.stageCleared[index + 1], 0) << "the list ends with the stage";
        EXPECT_EQ(std::vector<int32_t>(std::begin(gameData.worldOpen), std::end(gameData.worldOpen)),
                  flagsBefore)
            << "no world's flag changes";
    }
    EXPECT_EQ(areas, walk.areas);
    // The title's start leads into 1-1, played to its goal before the world map.
    EXPECT_EQ(stages, (std::set<std::pair<int32_t, int32_t>>{{1, 1}, {at.world, at.stage}}));
    ExpectClearedBefore(at);
}

INSTANTIATE_TEST_SUITE_P(Stages, WorldWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<StageWalk>& info) { return info.param.name; });

// 2-6: through the temple's first area, its moon shard taken, to the arena's door; there the walker
// hands the fight to the fight player told Tubaki's patterns, whose blows reach her.
TEST_F(RouteStageWalk, ReachesTubakisArenaWithTheTemplesShardAndHandsHerToTheFightPlayer) {
    const gamehost::RouteStage temple{2, 6};
    ClearedBefore(temple);
    RoutePlayer walker({temple});
    walker.TakeShards(true);
    bool arrived = false;
    bool shardOnArrival = false;
    int missesOnArrival = -1;
    auto struck = [] {
        return stagePlay.bossPresent && currentBoss != nullptr && currentBoss->state >= 3 &&
               currentBoss->hp < currentBoss->maxHp;
    };
    while (!HasFatalFailure() && !struck() && frame_ < 12000) {
        Step(walker.Buttons());
        if (!arrived && sceneId == kStageScene && areaInfo.world == 2 && areaInfo.stage == 6 &&
            areaInfo.area == 2) {
            arrived = true;
            shardOnArrival = areaInfo.secretStarTaken == 1;
            missesOnArrival = walker.Misses();
        }
    }
    ASSERT_TRUE(arrived) << "after " << frame_ << " frames: scene " << sceneId << ", " << areaInfo.world
                         << "-" << areaInfo.stage << " area " << areaInfo.area;
    EXPECT_TRUE(shardOnArrival) << "the temple's moon shard taken on the way";
    EXPECT_EQ(missesOnArrival, 0);
    ASSERT_TRUE(struck()) << "no blow reached Tubaki after " << frame_ << " frames";
    EXPECT_EQ(walker.HandedOver(), RoutePlayer::kTubakiTactics) << "the fight player told of Tubaki";
}

// Told to wait in the arenas, the walker stands still that many frames of the fight before it hands it
// over (a recorder's search meets another order of the boss's patterns with each wait); frames of a
// talk or a door do not count.
TEST_F(RouteStageWalk, StandsStillInTheArenaAsLongAsToldBeforeItHandsTheFightOver) {
    constexpr int kWait = 90;
    const gamehost::RouteStage temple{2, 6};
    ClearedBefore(temple);
    RoutePlayer walker({temple});
    walker.TakeShards(true);
    walker.WaitInArenas(kWait);
    int still = 0;  // frames of the fight played before the hand-over
    while (!HasFatalFailure() && walker.HandedOver() == 0 && frame_ < 12000) {
        const bool fight = sceneId == kStageScene && stagePlay.bossPresent && currentBoss != nullptr &&
                           !stagePlay.miss && !stagePlay.enterDoor && !stagePlay.toWorldMap &&
                           !stagePlay.toTitle && !stagePlay.talkMode && !stagePlay.eventLock &&
                           !stagePlay.stageClear;
        const uint16_t pressed = walker.Buttons();
        if (fight && walker.HandedOver() == 0) {
            EXPECT_EQ(pressed, 0) << "frame " << still << " of the wait";
            ++still;
        }
        Step(pressed);
    }
    ASSERT_EQ(walker.HandedOver(), RoutePlayer::kTubakiTactics)
        << "after " << frame_ << " frames: " << areaInfo.world << "-" << areaInfo.stage << " area "
        << areaInfo.area;
    EXPECT_EQ(areaInfo.area, 2) << "the arena";
    EXPECT_EQ(still, kWait);
    EXPECT_EQ(walker.Misses(), 0);
}

}  // namespace
