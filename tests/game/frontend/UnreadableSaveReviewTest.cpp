// Save files that are there but cannot be read (a folder in the place of globalsave.dat or
// save00.dat, a FIFO, a link to a device that never ends): each is taken as missing, with its
// defaults, and says so once on standard error. The FIFO once blocked the program before its first
// frame, the device and a long file were read until the memory ran out; a file far past any save is
// read up to the limit only.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "game/core/AchievementStates.h"
#include "game/core/SaveFolder.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "tests/support/TempDir.h"

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class UnreadableSave : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* home = std::getenv("XDG_DATA_HOME");
        saved_ = home != nullptr ? home : "";
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        CreateSaveFolders();
        folder_ = GetSaveFolder();
        gameData = cGameData();
        player = cPlayer();
        worldMap = cWorldMap();
        areaInfo = cAreaInfo();
    }
    void TearDown() override {
        if (saved_.empty()) {
            unsetenv("XDG_DATA_HOME");
        } else {
            setenv("XDG_DATA_HOME", saved_.c_str(), 1);
        }
        gameData = cGameData();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
    }

    testsupport::TempDir dir_;
    std::string saved_;
    std::string folder_;
};

TEST_F(UnreadableSave, AFolderInPlaceOfAFileGivesTheDefaultsAndOneLine) {
    const std::string global = folder_ + "globalsave.dat";
    const std::string slot = folder_ + "save00.dat";
    std::filesystem::create_directory(global);
    std::filesystem::create_directory(slot);
    // A record far from the defaults, so that taking them shows.
    gameData.bgmVolume = 3;
    gameData.seVolume = 4;
    gameData.voiceVolume = 5;
    gameData.totalMisses = 77;
    gameData.snackCount = 12;
    gameData.currentSlot = 0;
    gameData.moneySpent = 900;
    gameData.stageCleared[3] = 1;
    player.money = 5;
    worldMap.currentWorld = 4;
    std::fill(std::begin(achievementStates), std::end(achievementStates), 2);

    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(gameData.LoadGlobal());
    EXPECT_NO_THROW(gameData.LoadSlot());
    EXPECT_NO_THROW(gameData.LoadSlotHeaders());
    EXPECT_NO_THROW(gameData.LoadGlobal());  // a second start of the same run says nothing new
    const std::string err = testing::internal::GetCapturedStderr();

    // The global file's defaults (the snacks kept, as for a missing file).
    EXPECT_EQ(gameData.bgmVolume, 70);
    EXPECT_EQ(gameData.seVolume, 70);
    EXPECT_EQ(gameData.voiceVolume, 75);
    EXPECT_EQ(gameData.totalMisses, 0);
    EXPECT_EQ(gameData.snackCount, 12);
    for (int32_t s : achievementStates) ASSERT_EQ(s, kAchievementSecret);
    // The slot's: a new game.
    EXPECT_EQ(gameData.moneySpent, 0);
    EXPECT_EQ(gameData.stageCleared[3], 0);
    EXPECT_EQ(player.money, 100);
    EXPECT_EQ(worldMap.currentWorld, 1);
    EXPECT_EQ(gameData.slotWorld[0], cGameData::kEmptySlotWorld);

    EXPECT_EQ(Occurrences(err, "save file not read: " + global), 1) << err;
    EXPECT_EQ(Occurrences(err, "save file not read: " + slot), 1) << err;
    EXPECT_EQ(Occurrences(err, "save01.dat"), 0) << "a missing file is no fault: " << err;

    // The folders are left alone.
    EXPECT_TRUE(std::filesystem::is_directory(global));
    EXPECT_TRUE(std::filesystem::is_directory(slot));
}

struct NoSave {
    const char* name;
    std::function<void(const std::string& path)> place;
    const char* reason;
};

void PrintTo(const NoSave& n, std::ostream* os) { *os << n.name; }

class NotASave : public UnreadableSave, public testing::WithParamInterface<NoSave> {
  protected:
    // Loads aside, so that a load that blocks fails the case instead of hanging the program.
    void LoadAside(const std::function<void()>& load, const std::vector<std::string>& paths) {
        auto done = std::async(std::launch::async, load);
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            for (const std::string& p : paths) {
                const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);  // lets a waiting open go
                if (fd >= 0) ::close(fd);
            }
            done.wait();
            FAIL() << "the load waited";
        }
    }
};

TEST_P(NotASave, GivesTheDefaultsAndOneLine) {
    const NoSave& n = GetParam();
    const std::string global = folder_ + "globalsave.dat";
    const std::string slot = folder_ + "save00.dat";
    ASSERT_NO_FATAL_FAILURE(n.place(global));
    ASSERT_NO_FATAL_FAILURE(n.place(slot));
    gameData.bgmVolume = 3;
    gameData.totalMisses = 77;
    gameData.moneySpent = 900;
    player.money = 5;
    worldMap.currentWorld = 4;

    testing::internal::CaptureStderr();
    ASSERT_NO_FATAL_FAILURE(LoadAside(
        [] {
            gameData.LoadGlobal();
            gameData.LoadSlotHeaders();
            gameData.LoadSlot();
        },
        {global, slot}));
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(gameData.bgmVolume, 70);
    EXPECT_EQ(gameData.totalMisses, 0);
    EXPECT_EQ(gameData.moneySpent, 0);
    EXPECT_EQ(player.money, 100);
    EXPECT_EQ(worldMap.currentWorld, 1);
    EXPECT_EQ(gameData.slotWorld[0], cGameData::kEmptySlotWorld);
    for (const std::string& path : {global, slot}) {
        EXPECT_EQ(
            Occurrences(err, "save file not read: " + path + ": " + n.reason + "; the defaults are used\n"),
            1)
            << err;
    }
}

void Link(const char* target, const std::string& path) { ASSERT_EQ(symlink(target, path.c_str()), 0); }

INSTANTIATE_TEST_SUITE_P(
    Stands, NotASave,
    testing::Values(NoSave{"Fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                           "not a regular file"},
                    NoSave{"LinkToDevZero", [](const std::string& p) { Link("/dev/zero", p); },
                           "not a regular file"},
                    NoSave{"LinkToDevUrandom", [](const std::string& p) { Link("/dev/urandom", p); },
                           "not a regular file"},
                    NoSave{"LinkToItself", [](const std::string& p) { Link(p.c_str(), p); },
                           "Too many levels of symbolic links"}),
    [](const testing::TestParamInfo<NoSave>& info) { return std::string(info.param.name); });

// A save's first line, then a hole on the disk up to one byte past the limit: a regular file, read up
// to the limit and parsed as a damaged file is (the line the limit cuts is not read), never as far as
// the end, with one line on standard error.
TEST_F(UnreadableSave, PastTheLimitKeepsTheLinesWithinItAndSaysSoOnce) {
    const std::string global = folder_ + "globalsave.dat";
    const std::string slot = folder_ + "save00.dat";
    for (const std::string& path : {global, slot}) {
        std::ofstream(path, std::ios::binary) << "60 60 60\n";
        std::filesystem::resize_file(path, (1u << 20) + 1);
    }
    gameData.bgmVolume = 3;
    gameData.totalMisses = 77;
    player.money = 5;
    worldMap.currentWorld = 4;

    testing::internal::CaptureStderr();
    gameData.LoadGlobal();
    gameData.LoadSlotHeaders();
    gameData.LoadSlot();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(gameData.bgmVolume, 60);
    EXPECT_EQ(gameData.seVolume, 60);
    EXPECT_EQ(gameData.voiceVolume, 60);
    EXPECT_EQ(gameData.totalMisses, 77) << "no line of its own: kept as a short file keeps it";
    EXPECT_EQ(worldMap.currentWorld, 1) << "world 60 is none";
    EXPECT_EQ(player.money, 5) << "no line of its own";
    EXPECT_EQ(gameData.slotWorld[0], cGameData::kEmptySlotWorld);
    for (const std::string& path : {global, slot}) {
        EXPECT_EQ(Occurrences(err, "save file read in part: " + path +
                                       ": longer than 1048576 bytes; the rest is not read\n"),
                  1)
            << err;
    }
    EXPECT_EQ(Occurrences(err, "the defaults are used"), 0) << err;
}

}  // namespace
