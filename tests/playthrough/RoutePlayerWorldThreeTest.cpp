// The route player in world 3's desert, each stage from save files of a game that has cleared every
// stage before it with its moon shard (written by the game's own save code): the title's start (into
// 1-1, played to its goal), the world map's path to the stage, and the stage through its doors to its
// goal with its moon shard taken on the way. 3-7's second area is the chase after Hina, handed to the
// late-fight player; winning it clears the stage and opens world 4.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "platform/input/Input.h"
#include "tests/support/ProgramFrames.h"
#include "tests/support/SharedDemoData.h"
#include "tools/gamehost/DevelopmentSaves.h"
#include "tools/gamehost/RoutePlayer.h"

namespace {

constexpr int32_t kStageScene = 5;

struct DesertWalk {
    const char* name;
    gamehost::RouteStage stage;
    std::set<int32_t> areas;  // the areas she must walk
    int frameLimit;
    int32_t opensWorld;  // the world the stage's clear opens; 0 none
};

void PrintTo(const DesertWalk& w, std::ostream* os) { *os << w.name; }

// Thousands of program frames each: the sanitisers' build leaves them to the plain one.
const DesertWalk kDesertWalks[] = {
    {"SandSea", {3, 1}, {1, 2}, 8000, 0},
    // The first area's floor holds a quicksand pit.
    {"MirageRoad", {3, 2}, {1, 2}, 8000, 0},
    {"CactusStreet", {3, 3}, {1, 2}, 8000, 0},
    // The door on the gap's platform leads to the secret room; the road's door is the other one.
    {"QuicksandValley", {3, 4}, {1, 2}, 8000, 0},
    // The second area scrolls by itself.
    {"WindRippleHill", {3, 5}, {1, 2}, 10000, 0},
    {"StormRuins", {3, 6}, {1, 2}, 8000, 0},
    // The chase after Hina, with its three mid-bosses.
    {"BeyondTheOasis", {3, 7}, {1, 2}, 30000, 4},
};

class DesertWalkTest : public testsupport::ProgramFrames, public ::testing::WithParamInterface<DesertWalk> {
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

TEST_P(DesertWalkTest, ClearsTheStageWithItsMoonShardWithoutAMiss) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "thousands of program frames: the plain build walks the desert";
#endif
    const DesertWalk& walk = GetParam();
    const gamehost::RouteStage at = walk.stage;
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
        if (sceneId == kStageScene) {
            stages.insert({areaInfo.world, areaInfo.stage});
            if (areaInfo.world == at.world && areaInfo.stage == at.stage) areas.insert(areaInfo.area);
        }
    }
    ASSERT_TRUE(walker.Done()) << "after " << frame_ << " frames: scene " << sceneId << ", " << areaInfo.world
                               << "-" << areaInfo.stage << " area " << areaInfo.area;
    EXPECT_EQ(walker.Misses(), 0);
    EXPECT_EQ(gameData.stageCleared[index], 1);
    EXPECT_EQ(gameData.moonShard[index], 1) << "the moon shard taken";
    EXPECT_EQ(areas, walk.areas);
    EXPECT_EQ(stages, (std::set<std::pair<int32_t, int32_t>>{{1, 1}, {at.world, at.stage}}));
    // World 2's end is kept: Tubaki's temple cleared, world 3 open.
    EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(2, 6)], 1);
    EXPECT_EQ(gameData.worldOpen[1], 1) << "world 3 open";
    if (walk.opensWorld != 0) {
        EXPECT_EQ(gameData.worldOpen[walk.opensWorld - 2], 1) << "world " << walk.opensWorld << " opened";
    } else {
        EXPECT_EQ(gameData.worldOpen[2], 0) << "world 4 stays shut before the chase";
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, DesertWalkTest, ::testing::ValuesIn(kDesertWalks),
                         [](const ::testing::TestParamInfo<DesertWalk>& info) { return info.param.name; });

}  // namespace
