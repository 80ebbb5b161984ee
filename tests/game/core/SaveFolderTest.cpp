// The save folder at start-up, and the global save file across a real run of the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/SaveFolder.h"
#include "platform/win/MessageBox.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One captured message box: the caption and text handed to the message box sink.
struct Box {
    std::string caption, text;
};

class SaveFolder : public ::testing::Test {
  protected:
    // Message boxes go to boxes_ instead of the screen, so a test can count and read them. The
    // working folder moves into the temporary folder, so a relative fallback such as "./save/"
    // lands there too.
    void SetUp() override {
        plat::win::SetMessageBoxSink([this](const std::string& c, const std::string& t) {
            boxes_.push_back({c, t});
        });
        oldCwd_ = fs::current_path();
        fs::current_path(dir_.path());
    }
    // The old working folder comes back before dir_ is destroyed, and the sink is cleared so that
    // no later box reaches this fixture's boxes_.
    void TearDown() override {
        fs::current_path(oldCwd_);
        plat::win::SetMessageBoxSink(nullptr);
    }

    testsupport::TempDir dir_;
    fs::path oldCwd_;
    std::vector<Box> boxes_;
};

TEST_F(SaveFolder, IsMadeInTheApplicationDataFolder) {
    std::string appData = dir_ / "share/deeper";  // missing folders of the data home are made too
    setenv("XDG_DATA_HOME", appData.c_str(), 1);
    CreateSaveFolders();
    EXPECT_TRUE(fs::is_directory(appData + "/mokutari/pokatema"));
    EXPECT_EQ(GetSaveFolder(), appData + "/mokutari/pokatema/");
    // A second call on folders that already exist must not raise a box.
    CreateSaveFolders();  // present already: nothing to report
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(SaveFolder, HomeStandsInWhenTheDataHomeIsUnsetOrRelative) {
    setenv("HOME", (dir_ / "home").c_str(), 1);
    // An empty data home and a relative one both fall back to HOME plus ".local/share".
    for (const char* xdg : {"", "relative/share"}) {
        setenv("XDG_DATA_HOME", xdg, 1);
        EXPECT_EQ(GetSaveFolder(), dir_ / "home/.local/share/mokutari/pokatema/") << xdg;
    }
}

TEST_F(SaveFolder, FallsBackToTheProgramsSaveFolder) {
    // A data home that cannot be made: a file stands where a folder should be.
    std::ofstream(dir_ / "file") << "x";
    // A folder can't be made under a regular file, so GetSaveFolder gives up on the data home and
    // returns the program's relative save folder.
    setenv("XDG_DATA_HOME", (dir_ / "file/share").c_str(), 1);
    EXPECT_EQ(GetSaveFolder(), "./save/");
    CreateSaveFolders();
    // Because SetUp changed the working folder, "./save/" resolves to dir_/save.
    EXPECT_TRUE(fs::is_directory(dir_ / "save"));
    CreateSaveFolders();
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(SaveFolder, AFolderThatCannotBeMadeIsReported) {
    setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
    // Each pass puts a file in the place of one folder level: first the outer folder, then the
    // inner one inside a real outer folder.
    const std::vector<std::string> blockers = {"mokutari", "mokutari/pokatema"};
    for (const std::string& blocker : blockers) {
        // Clears whatever the previous pass left, so the passes don't affect each other.
        fs::remove_all(dir_ / "mokutari");
        if (blocker != "mokutari") fs::create_directory(dir_ / "mokutari");
        std::ofstream(dir_ / blocker) << "not a folder";
        boxes_.clear();
        CreateSaveFolders();
        // Exactly one box per failure; ASSERT stops the test before boxes_[0] could be read from
        // an empty vector.
        ASSERT_EQ(boxes_.size(), 1u) << blocker;
        EXPECT_EQ(boxes_[0].caption, "エラー");
        EXPECT_EQ(boxes_[0].text, "セーブフォルダを作れませんでした。\nもくたり☆までご連絡ください。");
    }
}

// Reads the whole file as raw bytes, with no line-end translation, so the comparisons below are
// byte for byte.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The program reads the global file at start-up and writes it when it ends: two seconds of frames
// add two seconds to the total play time and keep everything else of the file.
TEST(SaveFolderProgram, GlobalFileSurvivesARunAndCountsItsPlayTime) {
    testsupport::TempDir dir;
    std::string folder = dir / "data/mokutari/pokatema";
    fs::create_directories(folder);
    std::string golden =
        ReadFile(std::string(NURIHA_SOURCE_DIR) + "/tests/game/frontend/savedata/globalsave.dat");
    std::string before = golden;
    // Nine is the length of "\n3599998\n". A find that fails gives npos, and replace then throws
    // instead of quietly changing nothing.
    before.replace(before.find("\n3599998\n"), 9, "\n100\n");
    std::ofstream(folder + "/globalsave.dat", std::ios::binary) << before;

    // The offscreen video driver and the dummy audio driver let the program run without a display
    // or a sound device.
    auto r = testsupport::RunProgram("nuriha", {},
                                     {{"XDG_RUNTIME_DIR", dir.path()},
                                      {"XDG_DATA_HOME", dir / "data"},
                                      {"SDL_VIDEODRIVER", "offscreen"},
                                      {"SDL_AUDIODRIVER", "dummy"},
                                      {"NURIHA_VIRTUAL_CLOCK", "1"},
                                      {"NURIHA_FRAMES", "125"}});
    // The program's output is printed only when the exit code is not zero.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string after = before;
    // Five is the length of "\n100\n". The file must equal the one written before the run, with
    // only this value moved from 100 to 102.
    after.replace(after.find("\n100\n"), 5, "\n102\n");
    EXPECT_EQ(ReadFile(folder + "/globalsave.dat"), after);
}

TEST(SaveFolderProgram, FirstRunWritesTheDefaultGlobalFile) {
    testsupport::TempDir dir;
    // No save folder is made beforehand, so the program itself has to create both folder levels
    // and the file.
    auto r = testsupport::RunProgram("nuriha", {},
                                     {{"XDG_RUNTIME_DIR", dir.path()},
                                      {"XDG_DATA_HOME", dir / "data"},
                                      {"SDL_VIDEODRIVER", "offscreen"},
                                      {"SDL_AUDIODRIVER", "dummy"},
                                      {"NURIHA_VIRTUAL_CLOCK", "1"},
                                      {"NURIHA_FRAMES", "3"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string text = ReadFile(dir / "data/mokutari/pokatema/globalsave.dat");
    // The first 20 bytes, plus the count of 117 line endings below, are checked instead of the
    // whole default file.
    EXPECT_EQ(text.substr(0, 20), "70 70 75\n0\n0\n1\n0\n0\n0");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 117);
}

}  // namespace
