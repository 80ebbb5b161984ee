// The game data record and its two save files, through the real save folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/GameMain.h"
#include "game/core/AchievementStates.h"
#include "game/core/SaveFolder.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "platform/win/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

// Opens in binary mode so the bytes, including any carriage returns, come back exactly as stored;
// the whole stream is copied into a string through its buffer.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode keeps a "\r\n" join unchanged on disk, which the line-end tests need to reach the
// loader.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Reference save files live in the savedata folder of the source tree named by the build, so the
// tests compare against fixed bytes rather than against the writer's own output.
std::string Golden(const std::string& name) {
    return ReadFile(std::string(NURIHA_SOURCE_DIR) + "/tests/game/frontend/savedata/" + name);
}

// std::getline splits on '\n' only: a CRLF text keeps '\r' at each line's end, and a final newline
// adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The end goes after every line, the last included, so Join(Lines(text)) gives back a text that
// ended in "\n" and held no '\r'.
std::string Join(const std::vector<std::string>& lines, const char* end = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// The golden global file with the entries a slot save's evaluation raised from the record written
// as achieved: the save evaluates before it writes the global file (lines 6-75 hold the states).
std::string GoldenGlobalAfterEvaluation(const std::string& golden,
                                        const int32_t (&before)[kAchievementCount]) {
    std::vector<std::string> lines = Lines(golden);
    for (int32_t i = 0; i < kAchievementCount; ++i) {
        // Only entries the save changed are replaced, so the rest of the golden text stays byte
        // for byte.
        if (achievementStates[i] != before[i])
            lines[5 + static_cast<size_t>(i)] = std::to_string(achievementStates[i]);
    }
    // Lines drops the final newline and Join puts it back, so an untouched golden text comes out
    // equal to its input.
    return Join(lines);
}

// The record of the golden files (see savedata/make_golden.py, which writes them from the layout).
void SetKnownRecord() {
    // Every field gets a value no other field shares, so a line read into the wrong field fails a
    // check.
    worldMap.currentWorld = 6;
    worldMap.cursorColumn = 4;
    worldMap.cursorRow = 2;
    // The slot file stores 123, but the load always sets 999, so ExpectKnownSlot looks for 999.
    player.lives = 123;
    player.money = 9876;
    gameData.slotMisses = 77;
    // 3599999 is the cap TickPlayTime stops at, so the file carries the largest time it can hold.
    gameData.slotPlayTime[0] = 3599999;
    for (int i = 0; i < 90; ++i) {
        gameData.stageCleared[i] = i;
        gameData.secretCleared[i] = 1000 + i;
        // Negative values check that the minus sign survives the write and the read.
        gameData.moonShard[i] = -i;
        gameData.eventSeen[i] = 3000 + i;
    }
    gameData.moneySpent = 2147483647;  // the most the game counts
    gameData.retryCount = 42;
    gameData.slotGameOvers = 3;
    for (int i = 0; i < 7; ++i) gameData.worldSecret[i] = 10 + i;

    gameData.bgmVolume = 35;
    gameData.seVolume = 80;
    gameData.voiceVolume = 5;
    gameData.totalPlayTime = 3599998;
    gameData.totalGameOvers = 21;
    gameData.textureSmoothing = 0;
    gameData.totalMisses = 1001;
    // States 0, 1 and 2 repeat, so each state value shows up in the file.
    for (int i = 0; i < 70; ++i) achievementStates[i] = i % 3;
    for (int i = 0; i < 30; ++i) gameData.magicCount[i] = 1000 - i;
    gameData.snackCount = 5001;
    gameData.highestWorld = 7;
    for (int i = 0; i < 10; ++i) gameData.secretPhotos[i] = i % 2;
}

// Checks the slot half of the record after a load of save00.dat.
void ExpectKnownSlot() {
    EXPECT_EQ(worldMap.currentWorld, 6);
    EXPECT_EQ(worldMap.cursorColumn, 4);
    EXPECT_EQ(worldMap.cursorRow, 2);
    // The load derives pixels from the cell: (4+1)*100 = 500 and (2+1)*76 = 228.
    EXPECT_EQ(worldMap.cursorX, 500);
    EXPECT_EQ(worldMap.cursorY, 228);
    EXPECT_EQ(player.lives, 999);  // whatever the file held
    EXPECT_EQ(player.money, 9876);
    EXPECT_EQ(gameData.slotMisses, 77);
    EXPECT_EQ(gameData.slotPlayTime[0], 3599999);
    for (int i = 0; i < 90; ++i) {
        ASSERT_EQ(gameData.stageCleared[i], i) << i;
        ASSERT_EQ(gameData.secretCleared[i], 1000 + i) << i;
        ASSERT_EQ(gameData.moonShard[i], -i) << i;
        ASSERT_EQ(gameData.eventSeen[i], 3000 + i) << i;
    }
    EXPECT_EQ(gameData.moneySpent, 2147483647);
    EXPECT_EQ(gameData.retryCount, 42);
    EXPECT_EQ(gameData.slotGameOvers, 3);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(gameData.worldSecret[i], 10 + i);
}

// Checks the global half of the record after a load of globalsave.dat.
void ExpectKnownGlobal() {
    EXPECT_EQ(gameData.bgmVolume, 35);
    EXPECT_EQ(gameData.seVolume, 80);
    EXPECT_EQ(gameData.voiceVolume, 5);
    EXPECT_EQ(gameData.totalPlayTime, 3599998);
    EXPECT_EQ(gameData.totalGameOvers, 21);
    EXPECT_EQ(gameData.textureSmoothing, 0);
    EXPECT_EQ(gameData.totalMisses, 1001);
    for (int i = 0; i < 70; ++i) ASSERT_EQ(achievementStates[i], i % 3) << i;
    for (int i = 0; i < 30; ++i) ASSERT_EQ(gameData.magicCount[i], 1000 - i) << i;
    EXPECT_EQ(gameData.snackCount, 5001);
    EXPECT_EQ(gameData.highestWorld, 7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gameData.secretPhotos[i], i % 2);
}

// Each test runs against its own temporary save folder, with every global the loader touches reset
// first.
class GameData : public ::testing::Test {
  protected:
    // Pointing XDG_DATA_HOME at the temporary folder keeps the real user's saves untouched; the
    // assertion stops the test before any write if the folder is resolved elsewhere.
    void SetUp() override {
        setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
        CreateSaveFolders();
        folder_ = GetSaveFolder();
        ASSERT_EQ(folder_, dir_.path() + "/mokutari/pokatema/");
        gameData = cGameData();
        player = cPlayer();
        worldMap = cWorldMap();
        areaInfo = cAreaInfo();
        // The global load only fills achievement states from the file, so they are zeroed here to
        // keep one test's states out of the next.
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        sceneId = 0;
    }
    // Clears any write fault a test set so it cannot reach the next test's saves.
    void TearDown() override { plat::win::SetWriteFaultForTesting(-1); }

    // Names run save00.dat, save01.dat, save02.dat; the single "0" prefix forms the name only for
    // slots 0 to 9.
    std::string SlotPath(int slot = 0) const { return folder_ + "save0" + std::to_string(slot) + ".dat"; }
    std::string GlobalPath() const { return folder_ + "globalsave.dat"; }
    // Sorted so a comparison with a fixed list shows that no temporary or extra file was left
    // beside the two saves.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder_)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempDir dir_;
    std::string folder_;
};

// ---- Golden files -----------------------------------------------------------------------------------

TEST_F(GameData, SaveSlotWritesBothFilesByteForByte) {
    // Writes both files from one fixed record and compares them with the reference bytes.
    SetKnownRecord();
    // A copy of the states before the save, because the slot save evaluates achievements and may
    // raise entries before it writes the global file.
    int32_t before[kAchievementCount];
    std::copy(std::begin(achievementStates), std::end(achievementStates), before);
    gameData.SaveSlot();
    EXPECT_EQ(ReadFile(SlotPath()), Golden("save00.dat"));
    EXPECT_EQ(achievementStates[24], 2) << "the record's lives raise entry 24";
    EXPECT_EQ(ReadFile(GlobalPath()), GoldenGlobalAfterEvaluation(Golden("globalsave.dat"), before));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"globalsave.dat", "save00.dat"}));
}

// A global save alone evaluates nothing, so the reference file matches unchanged and no slot file
// appears.
TEST_F(GameData, SaveGlobalAloneWritesTheGlobalFile) {
    SetKnownRecord();
    gameData.SaveGlobal();
    EXPECT_EQ(ReadFile(GlobalPath()), Golden("globalsave.dat"));
    EXPECT_FALSE(std::filesystem::exists(SlotPath()));
}

// Runs the load once with LF and once with CRLF line ends.
class GameDataLineEnds : public GameData, public ::testing::WithParamInterface<const char*> {};

// The global file is loaded first here, then the slot; both must give back every value
// SetKnownRecord wrote.
TEST_P(GameDataLineEnds, LoadRestoresTheRecord) {
    WriteFile(SlotPath(), Join(Lines(Golden("save00.dat")), GetParam()));
    WriteFile(GlobalPath(), Join(Lines(Golden("globalsave.dat")), GetParam()));
    gameData.LoadGlobal();
    gameData.LoadSlot();
    ExpectKnownSlot();
    ExpectKnownGlobal();
}

INSTANTIATE_TEST_SUITE_P(LfAndCrlf, GameDataLineEnds, ::testing::Values("\n", "\r\n"));

// Load then save must round-trip to the same bytes, apart from the achievements the save's
// evaluation raises.
TEST_F(GameData, LoadThenSaveGivesTheSameFiles) {
    WriteFile(SlotPath(), Golden("save00.dat"));
    WriteFile(GlobalPath(), Golden("globalsave.dat"));
    gameData.LoadGlobal();
    gameData.LoadSlot();
    // Put back to the stored 123, since the load forced 999 and the slot file must match the
    // reference.
    player.lives = 123;  // the load sets 999; the golden file holds 123
    int32_t before[kAchievementCount];
    std::copy(std::begin(achievementStates), std::end(achievementStates), before);
    gameData.SaveSlot();
    EXPECT_EQ(ReadFile(SlotPath()), Golden("save00.dat"));
    EXPECT_EQ(ReadFile(GlobalPath()), GoldenGlobalAfterEvaluation(Golden("globalsave.dat"), before));
}

// ---- Defaults -----------------------------------------------------------------------------------

TEST_F(GameData, ConstructorDefaults) {
    // A fresh record's volumes of 60 differ from the 70/70/75 that a missing global file gives.
    cGameData d;
    EXPECT_EQ(d.seVolume, 60);
    EXPECT_EQ(d.bgmVolume, 60);
    EXPECT_EQ(d.voiceVolume, 60);
    EXPECT_EQ(d.textureSmoothing, 1);
    EXPECT_EQ(d.checkpoint.set, 0);
    EXPECT_EQ(d.currentSlot, 0);
    EXPECT_EQ(d.highestWorld, 0);
}

// A missing global file resets the settings, totals, achievements, magic counts and photos, yet
// the snack count keeps its value in memory.
TEST_F(GameData, NoGlobalFileGivesDefaultSettingsAndKeepsSnacks) {
    SetKnownRecord();
    gameData.LoadGlobal();
    EXPECT_EQ(gameData.seVolume, 70);
    EXPECT_EQ(gameData.bgmVolume, 70);
    EXPECT_EQ(gameData.voiceVolume, 75);
    EXPECT_EQ(gameData.textureSmoothing, 1);
    EXPECT_EQ(gameData.totalPlayTime, 0);
    EXPECT_EQ(gameData.totalGameOvers, 0);
    EXPECT_EQ(gameData.totalMisses, 0);
    EXPECT_EQ(gameData.highestWorld, 0);
    for (int s : achievementStates) ASSERT_EQ(s, 0);
    for (int m : gameData.magicCount) ASSERT_EQ(m, 0);
    for (int p : gameData.secretPhotos) ASSERT_EQ(p, 0);
    EXPECT_EQ(gameData.snackCount, 5001);
}

// A missing slot file starts a new game: slot fields go to their start values while checkpoint,
// totals and global items keep theirs.
TEST_F(GameData, NoSlotFileStartsANewGame) {
    SetKnownRecord();
    gameData.checkpoint.set = 1;
    gameData.worldOpen[3] = 1;
    areaInfo = cAreaInfo{};
    areaInfo.world = 4;
    areaInfo.stage = 5;
    areaInfo.area = 6;
    // worldOpen[3] was set before the load and must read 0 after it, like every other world flag.
    gameData.LoadSlot();
    EXPECT_EQ(player.lives, 999);
    EXPECT_EQ(player.money, 100);
    EXPECT_EQ(player.lastX, 120.0f);
    EXPECT_EQ(player.lastY, 120.0f);
    EXPECT_EQ(worldMap.currentWorld, 1);
    EXPECT_EQ(worldMap.cursorColumn, 0);
    EXPECT_EQ(worldMap.cursorRow, 0);
    // Cell (0, 0) gives (0+1)*100 = 100 and (0+1)*76 = 76.
    EXPECT_EQ(worldMap.cursorX, 100);
    EXPECT_EQ(worldMap.cursorY, 76);
    EXPECT_EQ(areaInfo.world, 1);
    EXPECT_EQ(areaInfo.stage, 1);
    EXPECT_EQ(areaInfo.area, 1);
    for (int i = 0; i < 90; ++i) {
        ASSERT_EQ(gameData.stageCleared[i] | gameData.secretCleared[i] | gameData.moonShard[i] |
                      gameData.eventSeen[i],
                  0)
            << i;
    }
    for (int o : gameData.worldOpen) EXPECT_EQ(o, 0);
    for (int s : gameData.worldSecret) EXPECT_EQ(s, 0);
    EXPECT_EQ(gameData.slotPlayTime[0], 0);
    EXPECT_EQ(gameData.slotMisses, 0);
    EXPECT_EQ(gameData.slotGameOvers, 0);
    EXPECT_EQ(gameData.moneySpent, 0);
    EXPECT_EQ(gameData.retryCount, 0);
    // Not the slot's: the checkpoint, the totals and the global items stay.
    EXPECT_EQ(gameData.checkpoint.set, 1);
    EXPECT_EQ(gameData.totalMisses, 1001);
    EXPECT_EQ(gameData.highestWorld, 7);
    EXPECT_EQ(achievementStates[2], 2);
}

// ---- Damaged files ------------------------------------------------------------------------------

TEST_F(GameData, TruncatedSlotFileFillsUpToTheDamage) {
    // Keeps the first five lines: world, cursor cell, lives, money and misses.
    std::vector<std::string> lines = Lines(Golden("save00.dat"));
    lines.resize(5);
    WriteFile(SlotPath(), Join(lines));
    // Fields past the cut are set to odd values to show the load leaves them as they are in
    // memory.
    gameData.slotPlayTime[0] = 555;
    gameData.stageCleared[0] = 9;
    gameData.moneySpent = 31;
    gameData.worldSecret[6] = 44;
    gameData.LoadSlot();
    EXPECT_EQ(worldMap.currentWorld, 6);
    EXPECT_EQ(player.money, 9876);
    EXPECT_EQ(gameData.slotMisses, 77);
    EXPECT_EQ(gameData.slotPlayTime[0], 555);
    EXPECT_EQ(gameData.stageCleared[0], 9);
    EXPECT_EQ(gameData.moneySpent, 31);
    EXPECT_EQ(gameData.worldSecret[6], 44);
    // Lives are 999 even when the file stops early.
    EXPECT_EQ(player.lives, 999);
}

// Neither an empty file nor a few binary bytes may leave world or cursor outside a playable state.
TEST_F(GameData, EmptyOrBinarySlotFileLeavesThePlayableRecord) {
    // The binary text is built with an explicit length so its leading zero byte stays in the
    // string.
    for (const std::string& text : {std::string(), std::string("\0\xff\x01\n\n\r", 6)}) {
        SetUp();
        WriteFile(SlotPath(), text);
        gameData.LoadSlot();
        EXPECT_EQ(worldMap.currentWorld, 1);
        EXPECT_EQ(worldMap.cursorX, 100);
        EXPECT_EQ(worldMap.cursorY, 76);
        EXPECT_EQ(player.lives, 999);
    }
}

// One damaged line of the slot file, and the check of the fields read from it.
struct SlotDamage {
    const char* name;
    int line;  // 1-based line of the golden slot file to replace
    std::string text;
    std::function<void()> check;
};
// Lets gtest print a case by its name instead of dumping the object's bytes.
void PrintTo(const SlotDamage& c, std::ostream* os) { *os << c.name; }

class DamagedSlotLine : public GameData, public ::testing::WithParamInterface<SlotDamage> {};

// Replaces one line of the reference slot file, loads, and runs the case's own check.
TEST_P(DamagedSlotLine, GivesAPlayableRecordAndShiftsNothing) {
    const SlotDamage& c = GetParam();
    std::vector<std::string> lines = Lines(Golden("save00.dat"));
    // Lines are numbered from 1 in the cases, hence the minus one.
    lines[c.line - 1] = c.text;
    WriteFile(SlotPath(), Join(lines));
    gameData.LoadSlot();
    c.check();
    // Every line after the damaged one still lands in its own field.
    if (c.line < 196) {
        EXPECT_EQ(gameData.worldSecret[6], 16);
    }
    if (c.line < 100) {
        EXPECT_EQ(gameData.eventSeen[89], 3089);
    }
    EXPECT_EQ(player.lives, 999);
}

// Two hundred spaces make a line long enough to test that only its start is read and the rest
// never spills into the next field.
const std::string kLongTail(200, ' ');

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSlotLine,
    ::testing::Values(
        SlotDamage{"NonNumeric", 5, "abc", [] { EXPECT_EQ(gameData.slotMisses, 0); }},
        SlotDamage{"PartlyNumeric", 7, "1 x 2",
                   [] {
                       // Parsing stops at "x": the first value is kept and the later ones on the
                       // line read as 0, not 2.
                       EXPECT_EQ(gameData.stageCleared[0], 1);
                       EXPECT_EQ(gameData.secretCleared[0], 0);
                       EXPECT_EQ(gameData.moonShard[0], 0);
                   }},
        SlotDamage{"TrailingTextIgnored", 4, "321 coins", [] { EXPECT_EQ(player.money, 321); }},
        SlotDamage{"BeyondThirtyTwoBits", 4, "99999999999", [] { EXPECT_EQ(player.money, 0); }},
        SlotDamage{"WorldTooHigh", 1, "99", [] { EXPECT_EQ(worldMap.currentWorld, 1); }},
        SlotDamage{"WorldZero", 1, "0", [] { EXPECT_EQ(worldMap.currentWorld, 1); }},
        SlotDamage{"WorldNegative", 1, "-4", [] { EXPECT_EQ(worldMap.currentWorld, 1); }},
        SlotDamage{"CursorOutsideTheGrid", 2, "7 5",
                   [] {
                       // A column of 7 or row of 5 lies outside the grid, so the cursor returns to
                       // cell (0, 0) and pixels (100, 76).
                       EXPECT_EQ(worldMap.cursorColumn, 0);
                       EXPECT_EQ(worldMap.cursorRow, 0);
                       EXPECT_EQ(worldMap.cursorX, 100);
                       EXPECT_EQ(worldMap.cursorY, 76);
                   }},
        SlotDamage{"CursorRowNegative", 2, "3 -1",
                   [] {
                       // Only the bad coordinate is reset: the column 3 stays and gives x =
                       // (3+1)*100 = 400.
                       EXPECT_EQ(worldMap.cursorColumn, 3);
                       EXPECT_EQ(worldMap.cursorRow, 0);
                       EXPECT_EQ(worldMap.cursorX, 400);
                   }},
        SlotDamage{"LongFirstLine", 1, "5" + kLongTail + "8",
                   [] {
                       EXPECT_EQ(worldMap.currentWorld, 5);
                       EXPECT_EQ(worldMap.cursorColumn, 4);
                       EXPECT_EQ(worldMap.cursorRow, 2);
                   }},
        SlotDamage{"LongLineOnlyItsStartCounts", 3, kLongTail + "7", [] { EXPECT_EQ(player.money, 9876); }},
        SlotDamage{"LongStageLine", 50, "1 1 1" + kLongTail + "5 5 5",
                   [] {
                       EXPECT_EQ(gameData.stageCleared[43], 1);
                       EXPECT_EQ(gameData.stageCleared[44], 44);
                   }},
        SlotDamage{"LongLastLine", 196, "9" + kLongTail, [] { EXPECT_EQ(gameData.worldSecret[6], 9); }}),
    [](const ::testing::TestParamInfo<SlotDamage>& info) { return info.param.name; });

// One damaged line of the global file and the check of what it set.
struct GlobalDamage {
    const char* name;
    int line;
    std::string text;
    std::function<void()> check;
};
void PrintTo(const GlobalDamage& c, std::ostream* os) { *os << c.name; }

class DamagedGlobalLine : public GameData, public ::testing::WithParamInterface<GlobalDamage> {};

// Replaces one line of the reference global file, loads, and runs the case's check.
TEST_P(DamagedGlobalLine, GivesUsableSettings) {
    const GlobalDamage& c = GetParam();
    std::vector<std::string> lines = Lines(Golden("globalsave.dat"));
    lines[c.line - 1] = c.text;
    WriteFile(GlobalPath(), Join(lines));
    gameData.LoadGlobal();
    c.check();
    if (c.line < 117) {
        EXPECT_EQ(gameData.secretPhotos[9], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedGlobalLine,
    ::testing::Values(
        GlobalDamage{"VolumesOutOfRange", 1, "150 -1 101",
                     [] {
                         // Each volume out of 0..100 falls back to the missing-file default (70,
                         // 70, 75).
                         EXPECT_EQ(gameData.bgmVolume, 70);
                         EXPECT_EQ(gameData.seVolume, 70);
                         EXPECT_EQ(gameData.voiceVolume, 75);
                     }},
        GlobalDamage{"VolumesCut", 1, "35 x 9",
                     [] {
                         // Once a value fails to parse, the later volumes on the line stay at
                         // their constructor value of 60 rather than the missing-file defaults.
                         EXPECT_EQ(gameData.bgmVolume, 35);
                         EXPECT_EQ(gameData.seVolume, 60);
                         EXPECT_EQ(gameData.voiceVolume, 60);
                     }},
        GlobalDamage{"SmoothingNotAChoice", 4, "2", [] { EXPECT_EQ(gameData.textureSmoothing, 1); }},
        GlobalDamage{"AchievementStateTooHigh", 8, "7", [] { EXPECT_EQ(achievementStates[2], 0); }},
        GlobalDamage{"AchievementStateNegative", 7, "-1", [] { EXPECT_EQ(achievementStates[1], 0); }},
        GlobalDamage{"HighestWorldTooHigh", 107, "12", [] { EXPECT_EQ(gameData.highestWorld, 0); }},
        GlobalDamage{"LongLine", 2, "12" + kLongTail + "34",
                     [] {
                         EXPECT_EQ(gameData.totalPlayTime, 12);
                         EXPECT_EQ(gameData.totalGameOvers, 21);
                     }}),
    [](const ::testing::TestParamInfo<GlobalDamage>& info) { return info.param.name; });

TEST_F(GameData, TruncatedGlobalFileKeepsTheRestInMemory) {
    std::vector<std::string> lines = Lines(Golden("globalsave.dat"));
    lines.resize(50);
    WriteFile(GlobalPath(), Join(lines));
    gameData.magicCount[0] = 8;
    gameData.snackCount = 9;
    gameData.LoadGlobal();
    EXPECT_EQ(gameData.totalMisses, 1001);
    EXPECT_EQ(achievementStates[44], 44 % 3);
    EXPECT_EQ(achievementStates[45], 0);
    EXPECT_EQ(gameData.magicCount[0], 8);
    EXPECT_EQ(gameData.snackCount, 9);
}

// ---- Writes that fail ---------------------------------------------------------------------------

TEST_F(GameData, InterruptedWriteLeavesTheOldFiles) {
    // The old files are on disk first so a failed write can be seen to leave them whole.
    WriteFile(SlotPath(), Golden("save00.dat"));
    WriteFile(GlobalPath(), Golden("globalsave.dat"));
    gameData.highestWorld = 3;
    player.money = 1;
    plat::win::SetWriteFaultForTesting(300);  // the slot file breaks half-way
    gameData.SaveSlot();
    EXPECT_EQ(ReadFile(SlotPath()), Golden("save00.dat"));
    // The global file, written after the failed slot file, went through.
    EXPECT_EQ(Lines(ReadFile(GlobalPath())).size(), 117u);
    EXPECT_EQ(Lines(ReadFile(GlobalPath()))[106], "3");

    // A fault now during the global write: the file must keep its previous bytes.
    plat::win::SetWriteFaultForTesting(10);
    std::string before = ReadFile(GlobalPath());
    gameData.highestWorld = 4;
    gameData.SaveGlobal();
    EXPECT_EQ(ReadFile(GlobalPath()), before);
    // No temporary file may be left behind by either failed write.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"globalsave.dat", "save00.dat"}));
}

// The highest world is raised in memory before the write fails, and the save does not create the
// missing folder.
TEST_F(GameData, SaveIntoAMissingFolderStillRaisesTheHighestWorld) {
    std::filesystem::remove_all(folder_);
    // Index 37 is stage 4-7 under (world-1)*10 + stage, which the flags test maps to highest world
    // 4.
    gameData.stageCleared[37] = 1;
    gameData.SaveSlot();
    EXPECT_EQ(gameData.highestWorld, 4);
    EXPECT_FALSE(std::filesystem::exists(folder_));
}

// ---- Slot headers -------------------------------------------------------------------------------

TEST_F(GameData, SlotHeadersReadWorldAndPlayTime) {
    // Slot 0 holds the known record, slot 1 a game never moved from world 1 cell (0, 0), slot 2
    // nothing.
    WriteFile(SlotPath(0), Golden("save00.dat"));
    std::vector<std::string> start = Lines(Golden("save00.dat"));
    start[0] = "1";
    start[1] = "0 0";
    start[5] = "61";
    WriteFile(SlotPath(1), Join(start));
    // Slot 2 has no file.
    gameData.LoadSlotHeaders();
    EXPECT_EQ(gameData.slotWorld[0], 6);
    EXPECT_EQ(gameData.slotPlayTime[0], 3599999);
    // 9 marks a slot shown as empty; slot 1 still reports its play time of 61.
    EXPECT_EQ(gameData.slotWorld[1], 9);  // never left its start: counts as empty
    EXPECT_EQ(gameData.slotPlayTime[1], 61);
    EXPECT_EQ(gameData.slotWorld[2], 9);
    // The cursor holds the last file's cell until LoadSlot sets it again.
    EXPECT_EQ(worldMap.cursorColumn, 0);
    EXPECT_EQ(worldMap.cursorRow, 0);
}

// A world outside the known ones in the header marks the slot as empty with 9.
TEST_F(GameData, SlotHeaderWithAnUnknownWorldCountsAsEmpty) {
    std::vector<std::string> lines = Lines(Golden("save00.dat"));
    lines[0] = "40";
    WriteFile(SlotPath(0), Join(lines));
    gameData.LoadSlotHeaders();
    EXPECT_EQ(gameData.slotWorld[0], 9);
}

// ---- Play time ----------------------------------------------------------------------------------

TEST_F(GameData, PlayTimeCountsWholeSecondsAndTheSlotOnlyOutsideTheTitle) {
    // 60 ticks make one second: after 59 nothing counts, and the 60th adds to both times and
    // resets the counter.
    sceneId = 5;
    for (int i = 0; i < 59; ++i) gameData.TickPlayTime();
    EXPECT_EQ(gameData.totalPlayTime, 0);
    gameData.TickPlayTime();
    EXPECT_EQ(gameData.totalPlayTime, 1);
    EXPECT_EQ(gameData.slotPlayTime[0], 1);
    EXPECT_EQ(gameData.tickCounter, 0);

    // A scene change does not restart the second: 30 frames in play, 30 on the title.
    for (int i = 0; i < 30; ++i) gameData.TickPlayTime();
    // Scene 0 is the title: its ticks still count toward the total but not toward the slot.
    sceneId = 0;
    for (int i = 0; i < 30; ++i) gameData.TickPlayTime();
    EXPECT_EQ(gameData.totalPlayTime, 2);
    EXPECT_EQ(gameData.slotPlayTime[0], 1);
}

// Starting one second below the cap for the slot and at the cap for the total, three seconds of
// ticks leave both at 3599999.
TEST_F(GameData, PlayTimeStopsAtItsCap) {
    sceneId = 3;
    gameData.totalPlayTime = 3599999;
    gameData.slotPlayTime[0] = 3599998;
    for (int i = 0; i < 180; ++i) gameData.TickPlayTime();
    EXPECT_EQ(gameData.totalPlayTime, 3599999);
    EXPECT_EQ(gameData.slotPlayTime[0], 3599999);
}

// ---- Checkpoint, world flags, highest world -----------------------------------------------------

TEST_F(GameData, CheckpointRecordsTheAreaAndRaisesTheSmallForm) {
    areaInfo = cAreaInfo{};
    areaInfo.world = 3;
    areaInfo.stage = 4;
    areaInfo.area = 2;
    areaInfo.secretStarTaken = 1;
    // The checkpoint copies world, stage and area from areaInfo and keeps the given coordinates
    // when player.magic is 0.
    gameData.SetCheckpoint(400.0f, 300.0f);
    EXPECT_EQ(gameData.checkpoint.set, 1);
    EXPECT_EQ(gameData.checkpoint.world, 3);
    EXPECT_EQ(gameData.checkpoint.stage, 4);
    EXPECT_EQ(gameData.checkpoint.area, 2);
    EXPECT_EQ(gameData.checkpoint.x, 400.0f);
    EXPECT_EQ(gameData.checkpoint.y, 300.0f);
    EXPECT_EQ(gameData.checkpoint.secretStarTaken, 1);

    // Without the star now, the one recorded earlier stays.
    areaInfo.secretStarTaken = 0;
    // With magic 5 the recorded y comes out 20 lower: 300 becomes 280.
    player.magic = 5;
    gameData.SetCheckpoint(400.0f, 300.0f);
    EXPECT_EQ(gameData.checkpoint.y, 280.0f);
    EXPECT_EQ(gameData.checkpoint.secretStarTaken, 1);
}

TEST_F(GameData, WorldFlagsAndHighestWorldFollowTheLastStages) {
    // A cleared stage index, the one world flag it opens (-1 for none) and the highest world it
    // gives.
    struct Row {
        int index, worldOpen, highest;
    };
    // Index = (world-1)*10 + stage: 6 is 1-6, 57 is 6-7 and 68 is 7-8; 56 (6-6) opens no flag yet
    // gives 6.
    const Row rows[] = {{6, 0, 1},  {16, 1, 2},  {27, 2, 3}, {37, 3, 4},
                        {47, 4, 5}, {56, -1, 6}, {57, 5, 7}, {68, 7, 8}};
    for (const Row& r : rows) {
        gameData = cGameData();
        // All flags start at 1 so the check shows UpdateWorldFlags clears the ones not earned.
        std::fill(std::begin(gameData.worldOpen), std::end(gameData.worldOpen), 1);
        gameData.stageCleared[r.index] = 1;
        gameData.UpdateWorldFlags();
        gameData.UpdateHighestWorld();
        for (int e = 0; e < 8; ++e) EXPECT_EQ(gameData.worldOpen[e], e == r.worldOpen ? 1 : 0) << r.index;
        EXPECT_EQ(gameData.highestWorld, r.highest) << r.index;
    }
}

TEST_F(GameData, HighestWorldTakesTheLastClearedRowAndNeverFalls) {
    // A cleared 7-8 alone gives 8; a later update seeing only 1-6 cleared does not lower it.
    gameData.stageCleared[68] = 1;  // 7-8 without 6-7
    gameData.UpdateHighestWorld();
    EXPECT_EQ(gameData.highestWorld, 8);
    gameData.stageCleared[68] = 0;
    gameData.stageCleared[6] = 1;
    gameData.UpdateHighestWorld();
    EXPECT_EQ(gameData.highestWorld, 8);
    // A flag counts only when it is exactly 1.
    gameData = cGameData();
    // A value of 2 is not a clear, so the highest world stays 0.
    gameData.stageCleared[16] = 2;
    gameData.UpdateHighestWorld();
    EXPECT_EQ(gameData.highestWorld, 0);
}

TEST_F(GameData, LoadSlotRecomputesTheWorldFlags) {
    std::vector<std::string> lines = Lines(Golden("save00.dat"));
    lines[6 + 27] = "1 0 0";  // 3-7
    WriteFile(SlotPath(), Join(lines));
    gameData.worldOpen[6] = 1;
    gameData.LoadSlot();
    for (int e = 0; e < 8; ++e) EXPECT_EQ(gameData.worldOpen[e], e == 2 ? 1 : 0) << e;
}

TEST(GameDataStageIndex, CoversOnlyThePerStageArrays) {
    // Index = (world-1)*10 + stage for worlds 1..10 and stages 0..9, giving 0 to 99.
    EXPECT_EQ(cGameData::StageIndex(1, 0), 0);
    EXPECT_EQ(cGameData::StageIndex(7, 8), 68);
    EXPECT_EQ(cGameData::StageIndex(10, 9), 99);
    EXPECT_EQ(cGameData::StageIndex(11, 0), -1);
    EXPECT_EQ(cGameData::StageIndex(0, 9), -1);
    EXPECT_EQ(cGameData::StageIndex(1, -1), -1);
    // Extreme inputs return -1 instead of an index wrapped by overflow.
    EXPECT_EQ(cGameData::StageIndex(INT32_MIN, 0), -1);
    EXPECT_EQ(cGameData::StageIndex(INT32_MAX, INT32_MAX), -1);
}

}  // namespace
