// From the title into the achievements screen and the archive room through the program's own frame,
// keys from an input script, over a global save file that holds 100 snacks and the normal clear
// (entry 20): opening the achievements raises entry 26; the gallery opens its first picture; a
// music-room entry switches the track, which plays on after leaving. Then the same script through the
// real program, whose close writes entry 26 into "globalsave.dat".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "game/app/GameMain.h"
#include "game/core/AchievementStates.h"
#include "game/core/Bgm.h"
#include "game/core/GameResources.h"
#include "game/core/SaveFolder.h"
#include "game/core/cGameData.h"
#include "game/frontend/AchievementScreen.h"
#include "game/frontend/cArchiveRoom.h"
#include "game/frontend/cTitle.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/RunProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr uint8_t kUp = 200, kDown = 208, kLeft = 203, kRight = 205, kMagic = 44, kJump = 45, kChangeF = 30;

struct Script {
    std::string text = "0\n";
    int frame = 45;  // the title's fade-in is over
    // A key down for two frames, then two frames with none.
    void Tap(uint8_t code) {
        text += std::to_string(frame) + " " + std::to_string(code) + "\n" + std::to_string(frame + 2) + "\n";
        frame += 4;
    }
};

// A global save file under `home` with 100 snacks eaten and the normal scenario cleared.
void WriteGlobalFile(const fs::path& home) {
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    CreateSaveFolders();
    gameData = cGameData();
    std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
    gameData.snackCount = 100;
    gameData.highestWorld = 6;
    achievementStates[20] = kAchievementAchieved;
    gameData.SaveGlobal();
    gameData = cGameData();
    std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
    unsetenv("XDG_DATA_HOME");
}

TEST(ArchiveProgram, AchievementsThenGalleryAndMusicRoomFromTheTitle) {
    testsupport::TempFolder dir;
    ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir.Path()));
    WriteGlobalFile(dir.Path() / "home");
    WriteGlobalFile(dir.Path() / "home_program");

    Script s;
    s.Tap(kLeft);  // the achievements item, left of start
    s.Tap(kMagic);
    const int achievementsFrame = s.frame;
    s.Tap(kChangeF);
    const int pageFrame = s.frame;
    s.Tap(kJump);
    const int closedFrame = s.frame;
    s.Tap(kRight);  // back to start
    s.Tap(kRight);  // the archive room
    s.Tap(kMagic);
    const int archiveFrame = s.frame;
    s.Tap(kDown);  // the gallery
    s.Tap(kMagic);
    s.Tap(kMagic);  // the first picture
    const int pictureFrame = s.frame;
    s.frame += 40;  // the fade-in
    s.Tap(kMagic);  // closes it
    const int pictureClosedFrame = s.frame;
    s.Tap(kJump);  // back to the menu
    s.Tap(kUp);    // the music room
    s.Tap(kMagic);
    s.Tap(kDown);
    s.Tap(kDown);  // entry 2, the first world's track
    s.Tap(kMagic);
    const int trackFrame = s.frame;
    s.Tap(kJump);
    s.Tap(kJump);  // leaves the room
    const int leftFrame = s.frame;
    const int lastFrame = leftFrame + 10;
    const std::string scriptPath = dir / "input.txt";
    std::ofstream(scriptPath) << s.text;

    {
        testsupport::InProcessProgram program;
        ASSERT_NO_FATAL_FAILURE(program.Start(dir.Path(), scriptPath));
        int frame = 0;
        auto until = [&](int to) {
            for (; frame < to; ++frame) {
                ASSERT_TRUE(Vela::MessageLoop(false));
                GameFrame();
            }
        };
        ASSERT_EQ(achievementStates[20], kAchievementAchieved) << "the global file was read";
        ASSERT_EQ(achievementStates[26], kAchievementSecret);
        ASSERT_NO_FATAL_FAILURE(until(achievementsFrame));
        EXPECT_EQ(titleScreen.achievementsOpen, 1);
        EXPECT_EQ(achievementStates[26], kAchievementAchieved);
        ASSERT_NO_FATAL_FAILURE(until(pageFrame));
        EXPECT_EQ(achievementScreen.page, 1);
        ASSERT_NO_FATAL_FAILURE(until(closedFrame));
        EXPECT_EQ(titleScreen.achievementsOpen, 0);
        ASSERT_NO_FATAL_FAILURE(until(archiveFrame));
        ASSERT_EQ(titleScreen.archiveOpen, 1);
        ASSERT_NO_FATAL_FAILURE(until(pictureFrame));
        EXPECT_EQ(archiveRoom.subScreen, cArchiveRoom::kGallery);
        EXPECT_EQ(archiveRoom.pictureShown, 1);
        EXPECT_NE(spriteTable.at(cArchiveRoom::kPictureSlot).texture, nullptr) << "img/event/asuka01.png";
        ASSERT_NO_FATAL_FAILURE(until(pictureClosedFrame));
        EXPECT_EQ(archiveRoom.pictureShown, 0);
        EXPECT_EQ(archiveRoom.subScreen, cArchiveRoom::kGallery);
        ASSERT_NO_FATAL_FAILURE(until(trackFrame));
        EXPECT_EQ(archiveRoom.subScreen, cArchiveRoom::kMusicRoom);
        EXPECT_EQ(archiveRoom.musicCursor, 2);
        EXPECT_EQ(bgmId, 1);
        const IKantrel* playing = bgmStream;
        ASSERT_NO_FATAL_FAILURE(until(leftFrame));
        EXPECT_EQ(titleScreen.archiveOpen, 0);
        EXPECT_EQ(bgmId, 1);
        EXPECT_EQ(bgmStream, playing) << "the track plays on over the title";
        ASSERT_NO_FATAL_FAILURE(until(lastFrame));
        program.Stop();
        gameData = cGameData();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
    }

    // The real program over the same script: its close writes the raised entry into the global file.
    ASSERT_TRUE(testsupport::PlaceProgram(dir.Path().string())) << "the build has the program";
    const auto run =
        testsupport::RunProgram((dir.Path() / "nuriha").string(), {},
                                testsupport::HeadlessEnv(dir.Path().string(), "home_program",
                                                         {{"NURIHA_VIRTUAL_CLOCK", "1"},
                                                          {"NURIHA_FRAMES", std::to_string(lastFrame)},
                                                          {"NURIHA_INPUT", scriptPath}}));
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    std::ifstream global(dir.Path() / "home_program" / "mokutari" / "pokatema" / "globalsave.dat");
    std::vector<std::string> lines;
    for (std::string line; std::getline(global, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 75u);
    // Lines 6-75 hold the 70 states.
    EXPECT_EQ(lines[5 + 20], "2");
    EXPECT_EQ(lines[5 + 26], "2");
    EXPECT_EQ(lines[5 + 24], "0") << "no game was started, so the player had no lives";
}

}  // namespace
