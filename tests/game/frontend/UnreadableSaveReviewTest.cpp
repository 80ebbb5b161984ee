// Save files that are there but cannot be read (a folder in the place of globalsave.dat or
// save00.dat): each is taken as missing, with its defaults, and says so once on standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

}  // namespace
