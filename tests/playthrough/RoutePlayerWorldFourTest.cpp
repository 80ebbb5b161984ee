// The route player in world 4, each stage from save files of a game that has cleared every stage before
// it with its moon shard (written by the game's own save code): the title's start (into 1-1, played to
// its goal), the world map's path to the stage, and the stage through its doors to the goal with its
// moon shard taken on the way, chosen frame by frame from what the game shows. 4-6's hall is fought by
// the mid-boss player; 4-7's arena is handed to the fight player told Asuka's rematch as her arena's
// fight test tells it, and her defeat opens world 5.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "game/core/Scene.h"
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

struct WorldFourStage {
    const char* name;
    gamehost::RouteStage stage;
    std::set<int32_t> areas;  // the areas she must walk
    int frameLimit;
    // Thousands of program frames: the sanitisers' build walks 4-1 and leaves the rest to the plain one.
    bool plainBuildOnly;
    // The last stage of the world: its clear opens the next world.
    bool opensNextWorld;
    // The misses she still takes there (0: none), each with its cause beside the case.
    int knownMisses = 0;
};

void PrintTo(const WorldFourStage& w, std::ostream* os) { *os << w.name; }

const WorldFourStage kWorldFourWalks[] = {
    {"SnowWoods", {4, 1}, {1, 2}, 8000, false, false},
    // The tall cave area with the icicles hanging under the platform by the goal.
    {"IcicleCave", {4, 2}, {1, 2}, 8000, true, false},
    {"SnowmanSquare", {4, 3}, {1, 2}, 8000, true, false},
    // Past the snow monster, felled on the run; the pass's second area scrolls up by itself, and she
    // climbs its steps with the view to the goal on the ledge at the top.
    {"BlizzardPass", {4, 4}, {1, 2}, 10000, true, false},
    // The door on the gap's platform leads to the secret room; the road's door is the other one.
    {"IceLake", {4, 5}, {1, 2}, 8000, true, false},
    // The snow child's hall: the door on past it opens with her defeat. Coming in from the road the
    // mid-boss player is knocked out twice before it wins.
    {"SilverHill", {4, 6}, {1, 2, 3}, 20000, true, false, 2},
    // Asuka's rematch, fought with the staff alone: coming in from the road she is knocked out once,
    // at her last hit point, before the fight is won.
    {"ThawGate", {4, 7}, {1, 2}, 70000, true, true, 1},
};

class WorldFourWalk : public testsupport::ProgramFrames,
                      public ::testing::WithParamInterface<WorldFourStage> {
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
};

TEST_P(WorldFourWalk, ClearsTheStageWithItsMoonShardWithinItsKnownMisses) {
    const WorldFourStage& walk = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (walk.plainBuildOnly) GTEST_SKIP() << "thousands of program frames: the plain build walks this stage";
#endif
    const gamehost::RouteStage at = walk.stage;
    // Saves in which everything before the stage is cleared: the stage before it in its world, or the
    // whole world before.
    if (at.stage > 1) {
        gamehost::WriteClearedSaves(at.world, at.stage - 1);
    } else {
        gamehost::WriteClearedSaves(at.world - 1, 9);
    }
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
    EXPECT_LE(walker.Misses(), walk.knownMisses);
    EXPECT_EQ(gameData.stageCleared[index], 1);
    EXPECT_EQ(gameData.moonShard[index], 1) << "the moon shard taken";
    if (!walk.opensNextWorld) {
        EXPECT_EQ(gameData.stageCleared[index + 1], 0) << "the list ends with the stage";
    }
    EXPECT_EQ(gameData.worldOpen[at.world - 1], walk.opensNextWorld ? 1 : 0) << "the next world opens";
    EXPECT_EQ(areas, walk.areas);
    // The title's start leads into 1-1, played to its goal before the world map.
    EXPECT_EQ(stages, (std::set<std::pair<int32_t, int32_t>>{{1, 1}, {at.world, at.stage}}));
    // What the saves held before is kept: world 3 cleared with its shards, world 4 open.
    for (int32_t s = 1; s <= 6; ++s) {
        EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(3, s)], 1) << "3-" << s;
        EXPECT_EQ(gameData.moonShard[cGameData::StageIndex(3, s)], 1) << "3-" << s;
    }
    EXPECT_EQ(gameData.worldOpen[2], 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, WorldFourWalk, ::testing::ValuesIn(kWorldFourWalks),
                         [](const ::testing::TestParamInfo<WorldFourStage>& info) {
                             return info.param.name;
                         });

}  // namespace
