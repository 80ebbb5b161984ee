// The achievements that follow from the game data: one row per rule, what a save raises, and that no
// state ever falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "game/core/AchievementStates.h"
#include "game/core/EvaluateAchievements.h"
#include "game/core/SaveFolder.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "tests/support/TempDir.h"

namespace {

// Each test starts from fresh game data, a default player and every achievement state at zero.
class Evaluation : public ::testing::Test {
  protected:
    void SetUp() override {
        gameData = cGameData();
        player = cPlayer();
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
    }
    // Only entries whose state equals kAchievementAchieved are collected, so a row's expected set
    // must name every achieved entry and no other.
    static std::set<int32_t> AchievedEntries() {
        std::set<int32_t> out;
        for (int32_t i = 0; i < kAchievementCount; ++i) {
            if (achievementStates[i] == kAchievementAchieved) out.insert(i);
        }
        return out;
    }
    // Sets the shard flag of stages 1 to last of one world, e.g. Shards(3, 6) fills world 3's
    // stages 1 to 6 and leaves its seventh unset.
    static void Shards(int32_t world, int32_t last, int32_t value = 1) {
        for (int32_t s = 1; s <= last; ++s) gameData.moonShard[cGameData::StageIndex(world, s)] = value;
    }
};

TEST_F(Evaluation, OneRowPerRule) {
    struct Row {
        const char* name;
        std::function<void()> data;
        std::set<int32_t> achieved;
    };
    const Row rows[] = {
        {"nothing", [] {}, {}},
        {"world 1's shards", [] { Shards(1, 6); }, {2}},
        {"a shard flag of 2 does not count",
         [] {
             Shards(1, 6);
             // Stage 3 is overwritten after the fill, so a flag must be exactly 1 to count and the
             // row expects nothing.
             gameData.moonShard[cGameData::StageIndex(1, 3)] = 2;
         },
         {}},
        {"world 3 needs its seventh", [] { Shards(3, 6); }, {}},
        {"every world's shards",
         [] {
             Shards(1, 6);
             Shards(2, 6);
             Shards(3, 7);
             Shards(4, 7);
             Shards(5, 7);
             Shards(6, 6);
         },
         {2, 6, 10, 14, 18, 22, 35}},
        {"the extra world's shards", [] { Shards(7, 8); }, {38}},
        {"the secret goals",
         [] {
             // Each pair is a world and the stage holding its secret goal; the six earn entries 3
             // to 23, four apart.
             for (auto [w, s] : {std::pair{1, 4}, {2, 5}, {3, 4}, {4, 5}, {5, 4}, {6, 5}})
                 gameData.secretCleared[cGameData::StageIndex(w, s)] = 1;
         },
         {3, 7, 11, 15, 19, 23}},
        {"a secret goal of another stage",
         [] { gameData.secretCleared[cGameData::StageIndex(1, 5)] = 1; },
         {}},
        {"100 lives", [] { player.lives = 100; }, {24}},
        {"99 lives", [] { player.lives = 99; }, {}},
        {"5000 coins", [] { player.money = 5000; }, {25}},
        {"100 snacks", [] { gameData.snackCount = 100; }, {26}},
        {"every magic but 17",
         [] {
             // Magic 17 at zero still earns entry 34, so that one magic is not required, while the
             // next row shows magic 26 is.
             for (int32_t id = 1; id <= 26; ++id) gameData.magicCount[id] = id == 17 ? 0 : 1;
         },
         {34}},
        {"one magic missing",
         [] {
             for (int32_t id = 1; id <= 26; ++id) gameData.magicCount[id] = id == 26 ? 0 : 3;
         },
         {}},
        {"both photos",
         [] {
             gameData.secretPhotos[0] = 1;
             gameData.secretPhotos[1] = 1;
         },
         {43}},
        {"one photo", [] { gameData.secretPhotos[1] = 1; }, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // SetUp runs again for each row, so one row's data never reaches the next.
        SetUp();
        r.data();
        EvaluateAchievements();
        EXPECT_EQ(AchievedEntries(), r.achieved);
    }
}

TEST_F(Evaluation, TheLastEntryWaitsForFortyFiveAndFortySix) {
    // Entries 0, 10, 20, 30 and 40 stay unset, and 47 is still earned once 45 and 46 are added, so
    // it needs none of those five.
    for (int32_t e = 1; e <= 44; ++e) {
        if (e % 10 != 0) achievementStates[e] = kAchievementAchieved;
    }
    EvaluateAchievements();
    EXPECT_NE(achievementStates[47], kAchievementAchieved) << "it waits for 45 and 46";
    achievementStates[45] = achievementStates[46] = kAchievementAchieved;
    EvaluateAchievements();
    EXPECT_EQ(achievementStates[47], kAchievementAchieved);
}

TEST_F(Evaluation, NoStateEverFalls) {
    // States cycle 0, 1, 2 over empty data that earns nothing, so any change after evaluation
    // would be a state falling.
    for (int32_t i = 0; i < kAchievementCount; ++i) achievementStates[i] = i % 3;
    int32_t before[kAchievementCount];
    std::copy(std::begin(achievementStates), std::end(achievementStates), before);
    EvaluateAchievements();
    for (int32_t i = 0; i < kAchievementCount; ++i) EXPECT_EQ(achievementStates[i], before[i]) << i;
}

TEST_F(Evaluation, ASlotSaveRaisesWhatTheDataEarns) {
    testsupport::TempDir home;
    // The save folders are made under the temporary directory, so the slot and global files land
    // there.
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    CreateSaveFolders();
    player.lives = 150;
    gameData.snackCount = 120;
    // The slot save evaluates first: 150 lives passes the 100 needed for entry 24, and 120 snacks
    // the 100 for entry 26.
    gameData.SaveSlot();
    EXPECT_EQ(achievementStates[24], kAchievementAchieved);
    EXPECT_EQ(achievementStates[26], kAchievementAchieved);
    // The global file written after the evaluation keeps them (line 6 on: the states).
    gameData = cGameData();
    std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
    gameData.LoadGlobal();
    EXPECT_EQ(achievementStates[24], kAchievementAchieved);
    // The variable is removed so later tests don't use this directory.
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
