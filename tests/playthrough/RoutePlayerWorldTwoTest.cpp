// The route player in world 2, each stage from save files of a game that has cleared every stage before
// it with its moon shard (written by the game's own save code): the title's start (into 1-1, played to
// its goal), the world map's path to the stage (over from world 1 into world 2), and the stage through
// its doors to the goal with its moon shard taken on the way, chosen frame by frame from what the game
// shows.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "game/core/Scene.h"
#include "game/core/cBossBase.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "platform/input/Input.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/SharedDemoData.h"
#include "tools/gamehost/DevelopmentSaves.h"
#include "tools/gamehost/RoutePlayer.h"

namespace {

struct StageWalk {
    const char* name;
    gamehost::RouteStage stage;
    std::set<int32_t> areas;  // the areas she must walk
    int frameLimit;
    // Thousands of program frames: the sanitisers' build walks 2-1 and leaves the rest to the plain one.
    bool plainBuildOnly;
};

void PrintTo(const StageWalk& w, std::ostream* os) { *os << w.name; }

const StageWalk kWorldTwoWalks[] = {
    {"StarHill", {2, 1}, {1, 2}, 6000, false},
    // The rail lift's loop, then the tower area's gap under the up-down lift.
    {"ShootingStarPath", {2, 2}, {1, 2}, 6000, true},
    // Tubaki's meeting, then past the boxer pacing between the hill and the ice block.
    {"CometField", {2, 3}, {1, 2}, 6000, true},
    // The bridge's area scrolls by itself.
    {"NightBridge", {2, 4}, {1, 2, 3}, 8000, true},
    // The door on the gap's platform leads to the secret room; the road's door is the other one.
    {"MilkyWayBank", {2, 5}, {1, 2}, 6000, true},
};

class WorldTwoFixture : public testsupport::ProgramFrames {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir_.Path()));
        std::ofstream(dir_ / "input.txt") << "0\n";
        ASSERT_NO_FATAL_FAILURE(program_.Start(dir_.Path(), dir_ / "input.txt"));
        plat::input::ClearScript();
    }
    void TearDown() override {
        gamehost::HoldButtons(0);
        program_.Stop();
        gameData = cGameData{};
        worldMap = cWorldMap{};
    }
    // Saves in which everything before the stage is cleared: the stage before it in its world, or the
    // whole world before.
    static void ClearedBefore(gamehost::RouteStage at) {
        if (at.stage > 1) {
            gamehost::WriteClearedSaves(at.world, at.stage - 1);
        } else {
            gamehost::WriteClearedSaves(at.world - 1, 9);
        }
    }
};

class WorldTwoWalk : public WorldTwoFixture, public ::testing::WithParamInterface<StageWalk> {};

TEST_P(WorldTwoWalk, ClearsTheStageWithItsMoonShardWithoutAMiss) {
    const StageWalk& walk = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (walk.plainBuildOnly) GTEST_SKIP() << "thousands of program frames: the plain build walks this stage";
#endif
    const gamehost::RouteStage at = walk.stage;
    ClearedBefore(at);
    const int32_t index = cGameData::StageIndex(at.world, at.stage);

    gamehost::RoutePlayer walker({at});
    walker.TakeShards(true);
    std::set<int32_t> areas;
    std::set<std::pair<int32_t, int32_t>> stages;  // (world, stage) played
    while (!HasFatalFailure() && !walker.Done() && frame_ < walk.frameLimit) {
        Step(walker.Buttons());
        if (sceneId == 5) {
            stages.insert({areaInfo.world, areaInfo.stage});
            if (areaInfo.world == at.world && areaInfo.stage == at.stage) areas.insert(areaInfo.area);
        }
    }
    ASSERT_TRUE(walker.Done()) << "after " << frame_ << " frames: scene " << sceneId << ", " << areaInfo.world
                               << "-" << areaInfo.stage << " area " << areaInfo.area;
    EXPECT_EQ(walker.Misses(), 0);
    EXPECT_EQ(gameData.stageCleared[index], 1);
    EXPECT_EQ(gameData.moonShard[index], 1) << "the moon shard taken";
    EXPECT_EQ(gameData.stageCleared[index + 1], 0) << "the list ends with the stage";
    EXPECT_EQ(areas, walk.areas);
    // The title's start leads into 1-1, played to its goal before the world map.
    EXPECT_EQ(stages, (std::set<std::pair<int32_t, int32_t>>{{1, 1}, {at.world, at.stage}}));
    // What the saves held before is kept: world 1 cleared with its shards, world 2 open.
    for (int32_t s = 1; s <= 6; ++s) {
        EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, s)], 1) << "1-" << s;
        EXPECT_EQ(gameData.moonShard[cGameData::StageIndex(1, s)], 1) << "1-" << s;
    }
    EXPECT_EQ(gameData.worldOpen[0], 1);
}

// 2-6: through the temple's first area, its moon shard taken, to the arena's door; there the walker
// hands the fight to the fight player told Tubaki's patterns, whose blows reach her.
TEST_F(WorldTwoFixture, ReachesTubakisArenaWithTheTemplesShardAndHandsHerToTheFightPlayer) {
    const gamehost::RouteStage temple{2, 6};
    ClearedBefore(temple);
    gamehost::RoutePlayer walker({temple});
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
        if (!arrived && sceneId == 5 && areaInfo.world == 2 && areaInfo.stage == 6 && areaInfo.area == 2) {
            arrived = true;
            shardOnArrival = areaInfo.secretStarTaken == 1;
            missesOnArrival = walker.Misses();
        }
    }
    ASSERT_TRUE(arrived) << "after " << frame_ << " frames: scene " << sceneId << ", " << areaInfo.world << "-"
                         << areaInfo.stage << " area " << areaInfo.area;
    EXPECT_TRUE(shardOnArrival) << "the temple's moon shard taken on the way";
    EXPECT_EQ(missesOnArrival, 0);
    ASSERT_TRUE(struck()) << "no blow reached Tubaki after " << frame_ << " frames";
}

INSTANTIATE_TEST_SUITE_P(Stages, WorldTwoWalk, ::testing::ValuesIn(kWorldTwoWalks),
                         [](const ::testing::TestParamInfo<StageWalk>& info) { return info.param.name; });

}  // namespace
