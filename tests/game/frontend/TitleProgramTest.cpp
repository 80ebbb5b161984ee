// The real program run headless over the demo data: it lands on the title, the start item leads into
// the demo stage, and the quit item closes the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/core/cGameData.h"
#include "platform/png/PngCodec.h"
#include "tests/support/PackFixture.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"

namespace {

namespace fs = std::filesystem;

// Key codes of the default bindings: DOWN and MAGIC (decide).
constexpr const char* kDownCode = "208";
constexpr const char* kMagicCode = "44";

// The program and its library copied into a private folder with the demo data beside them, since
// the program reads its data from its own folder.
class TitleProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::PlaceProgram(dir.Path().string())) << "the build has the program";
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir.Path()));
    }

    // Runs `frames` frames with the scripted keys; the screenshot of the last frame goes to `shot`.
    testsupport::RunResult Run(int frames, const std::string& script, const std::string& shot,
                               const std::string& home) {
        const std::string input = dir.Write("input_" + home + ".txt", script);
        return testsupport::RunProgram((dir.Path() / "nuriha").string(), {},
                                       testsupport::HeadlessEnv(dir.Path().string(), home,
                                                                {{"NURIHA_VIRTUAL_CLOCK", "1"},
                                                                 {"NURIHA_FRAMES", std::to_string(frames)},
                                                                 {"NURIHA_INPUT", input},
                                                                 {"NURIHA_SCREENSHOT", dir / shot}}));
    }

    plat::png::ArgbImage Picture(const std::string& shot) const {
        std::ifstream in(dir / shot, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        plat::png::ArgbImage image;
        EXPECT_TRUE(plat::png::DecodePng(bytes.data(), bytes.size(), &image)) << shot;
        return image;
    }

    // Total play time in seconds from the global save file the run wrote.
    int32_t TotalPlayTime(const std::string& home) {
        setenv("XDG_DATA_HOME", (dir / home).c_str(), 1);
        gameData = cGameData{};
        gameData.LoadGlobal();
        return gameData.totalPlayTime;
    }

    testsupport::TempFolder dir;
};

TEST_F(TitleProgramTest, StartsOnTheTitleAndTheStartItemReachesTheDemoStage) {
    // Both runs stop at the same frame: one stays on the title, one decides on start at frame 5 and
    // is 40 frames into the stage (its fade-in over) when it stops.
    constexpr int kFrames = 5 + 64 + 40;
    const auto title = Run(kFrames, "0\n", "title.png", "home_title");
    ASSERT_EQ(title.exitCode, 0) << title.output;
    const auto play = Run(kFrames, std::string("0\n5 ") + kMagicCode + "\n7\n", "stage.png", "home_play");
    ASSERT_EQ(play.exitCode, 0) << play.output;

    // Start-up loads the title's pictures first; only the start loads the stage and its area.
    EXPECT_EQ(title.output.find("【loadSprite】 filename: img/system/title.png"),
              title.output.find("【loadSprite】"))
        << title.output;
    EXPECT_EQ(title.output.find("img/mapchip/comon_mapchip.png"), std::string::npos);
    const size_t stageSheets = play.output.find("【loadSprite】 filename: img/mapchip/comon_mapchip.png");
    ASSERT_NE(stageSheets, std::string::npos) << play.output;
    EXPECT_NE(play.output.find("【loadSprite】 filename: img/bg/", stageSheets), std::string::npos)
        << play.output;

    // The two last frames show different scenes across most of the screen.
    const plat::png::ArgbImage a = Picture("title.png");
    const plat::png::ArgbImage b = Picture("stage.png");
    ASSERT_EQ(a.width, 800u);
    ASSERT_EQ(b.width, 800u);
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    size_t differ = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
    EXPECT_GT(differ, a.pixels.size() / 2);
}

TEST_F(TitleProgramTest, TheQuitItemClosesTheProgram) {
    // Down to quit, decide: the program ends long before the 600 frames asked (10 seconds of play
    // time, which the global save file would count).
    const auto quit = Run(600, std::string("0\n3 ") + kDownCode + "\n5\n7 " + kMagicCode + "\n9\n",
                          "quit.png", "home_quit");
    ASSERT_EQ(quit.exitCode, 0) << quit.output;
    EXPECT_EQ(TotalPlayTime("home_quit"), 0);
    const auto stay = Run(150, "0\n", "stay.png", "home_stay");
    ASSERT_EQ(stay.exitCode, 0) << stay.output;
    EXPECT_EQ(TotalPlayTime("home_stay"), 2);
}

}  // namespace
