// Save files that run on past the reader's bound: a valid slot or global file followed by megabytes
// of junk lines keeps what its lines hold, as a damaged file keeps what was read before the damage,
// and one line on standard error says that the rest was not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "game/core/AchievementStates.h"
#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "tests/support/TempDir.h"

namespace {

// Well past the reader's bound of 1048576 bytes.
constexpr size_t kJunkBytes = 2400 * 1000;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t LineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Lines no save file holds, `bytes` of them in all.
std::string JunkLines(size_t bytes) {
    static const std::string kLine = "junk 7 ~~~ this line is no part of a save file ~~~ 12345\n";
    std::string junk;
    junk.reserve(bytes + kLine.size());
    while (junk.size() < bytes) junk += kLine;
    return junk;
}

void ForgetTheRecord() {
    gameData = cGameData();
    player = cPlayer();
    worldMap = cWorldMap();
    areaInfo = cAreaInfo();
    std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
}

struct LongFile {
    const char* name;
    const char* file;             // in the save folder
    size_t lines;                 // as the game writes it
    std::function<void()> setUp;  // the record the game writes
    std::function<void()> load;
    std::function<void()> expect;  // what the load must give back
};

void PrintTo(const LongFile& f, std::ostream* out) { *out << f.name; }

const LongFile kLongFiles[] = {
    {"Slot", "save00.dat", 196,
     [] {
         gameData.NewGame();
         player.money = 1234;
         gameData.stageCleared[cGameData::StageIndex(1, 1)] = 1;
         gameData.moonShard[cGameData::StageIndex(1, 1)] = 1;
         gameData.retryCount = 3;
         gameData.SaveSlot();
     },
     [] { gameData.LoadSlot(); },
     [] {
         EXPECT_EQ(player.money, 1234);
         EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, 1)], 1);
         EXPECT_EQ(gameData.moonShard[cGameData::StageIndex(1, 1)], 1);
         EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(1, 2)], 0);
         EXPECT_EQ(gameData.retryCount, 3);
     }},
    {"Global", "globalsave.dat", 117,
     [] {
         gameData.bgmVolume = 35;
         gameData.seVolume = 80;
         gameData.voiceVolume = 5;
         gameData.totalMisses = 1001;
         achievementStates[12] = kAchievementAchieved;
         gameData.magicCount[4] = 17;
         gameData.highestWorld = 3;
         gameData.secretPhotos[9] = 1;
         gameData.SaveGlobal();
     },
     [] { gameData.LoadGlobal(); },
     [] {
         EXPECT_EQ(gameData.bgmVolume, 35);
         EXPECT_EQ(gameData.seVolume, 80);
         EXPECT_EQ(gameData.voiceVolume, 5);
         EXPECT_EQ(gameData.totalMisses, 1001);
         EXPECT_EQ(achievementStates[12], kAchievementAchieved);
         EXPECT_EQ(gameData.magicCount[4], 17);
         EXPECT_EQ(gameData.highestWorld, 3);
         EXPECT_EQ(gameData.secretPhotos[9], 1);
     }},
};

class LongSave : public ::testing::TestWithParam<LongFile> {
  protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        CreateSaveFolders();
        ForgetTheRecord();
        sceneId = 0;
    }
    void TearDown() override { ForgetTheRecord(); }

    testsupport::TempDir dir_;
};

TEST_P(LongSave, KeepsWhatItsLinesHoldBeforeTheJunk) {
    const LongFile& f = GetParam();
    f.setUp();
    const std::string path = GetSaveFolder() + f.file;
    std::string text = ReadAll(path);
    ASSERT_EQ(LineCount(text), f.lines) << path;
    text += JunkLines(kJunkBytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ASSERT_GT(ReadAll(path).size(), size_t{2} << 20);

    ForgetTheRecord();
    testing::internal::CaptureStderr();
    f.load();
    const std::string err = testing::internal::GetCapturedStderr();
    f.expect();
    EXPECT_EQ(err, "save file read in part: " + path + ": longer than 1048576 bytes; the rest is not read\n");
}

INSTANTIATE_TEST_SUITE_P(Files, LongSave, ::testing::ValuesIn(kLongFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
