// The route player from a new game: the title's start, stage 1-1 through its door to the goal, the
// world map's path to 1-2 and that stage through both its doors (the second area scrolls by itself)
// to its goal, chosen frame by frame from what the game shows, without a miss. What it pressed, run
// by the real program headless on the virtual clock over the same data, ends with the same save files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "tests/playthrough/WalkerProgram.h"
#include "tests/support/RunProgram.h"
#include "tools/gamehost/RoutePlayer.h"

namespace {

namespace fs = std::filesystem;

std::string ReadSaveFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class RouteWalk : public testsupport::WalkerProgram {};

TEST_F(RouteWalk, ClearsOneOneAndOneTwoThroughTheirDoorsAndTheProgramReplaysItsKeys) {
    gamehost::RoutePlayer walker({{1, 2}});
    std::set<std::pair<int32_t, int32_t>> areas;  // (stage, area) she played in
    int doors = 0;
    bool entering = false;
    while (!HasFatalFailure() && !walker.Done() && frame_ < 12000) {
        Step(walker.Buttons());
        if (sceneId == 5) areas.insert({areaInfo.stage, areaInfo.area});
        if (stagePlay.enterDoor && !entering) ++doors;
        entering = stagePlay.enterDoor != 0;
    }
    ASSERT_TRUE(walker.Done()) << "after " << frame_ << " frames: scene " << sceneId << ", " << areaInfo.world
                               << "-" << areaInfo.stage << " area " << areaInfo.area;
    EXPECT_EQ(walker.Misses(), 0);
    EXPECT_EQ(walker.NextStage(), 1u);
    EXPECT_EQ(sceneId, 3) << "the world map after 1-2's clear";
    EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, 1)], 1);
    EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, 2)], 1);
    EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, 3)], 0) << "the list ends with 1-2";
    EXPECT_EQ(doors, 3) << "1-1's door and 1-2's two";
    EXPECT_EQ(areas, (std::set<std::pair<int32_t, int32_t>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}}));
    ASSERT_EQ(walker.Pressed().size(), static_cast<size_t>(frame_));
    // As the program's exit after its last frame.
    gameData.SaveGlobal();

    // The same keys for the real program, from an empty save folder.
    const fs::path script = dir_ / "route_input.txt";
    std::ofstream(script) << walker.Script();
    ASSERT_TRUE(testsupport::PlaceProgram(dir_.Path().string())) << "the build has the program";
    const auto run =
        testsupport::RunProgram((dir_.Path() / "nuriha").string(), {},
                                testsupport::HeadlessEnv(dir_.Path().string(), "home_program",
                                                         {{"NURIHA_VIRTUAL_CLOCK", "1"},
                                                          {"NURIHA_FRAMES", std::to_string(frame_)},
                                                          {"NURIHA_INPUT", script.string()}}));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    const fs::path saves = GetSaveFolder();
    const fs::path programSaves = dir_ / "home_program" / fs::relative(saves, dir_ / "home");
    for (const char* file : {"save00.dat", "globalsave.dat"}) {
        ASSERT_TRUE(fs::exists(saves / file)) << file;
        ASSERT_TRUE(fs::exists(programSaves / file)) << file;
        EXPECT_EQ(ReadSaveFile(programSaves / file), ReadSaveFile(saves / file)) << file;
    }
}

}  // namespace
