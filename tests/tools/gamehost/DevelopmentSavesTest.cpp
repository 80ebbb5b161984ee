// The development saves, read back by the game's own slot reader: the world whose map they open on,
// the cursor's cell, and which stages they mark cleared and with a moon shard.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/DevelopmentSaves.h"

namespace {

struct Case {
    int32_t world, stage;  // the stage about to be entered
    int32_t mapWorld, column, row;
    int32_t lastCleared[2];  // the last stage marked cleared
    int32_t firstOpen[2];    // the first one still to be cleared
    int32_t clearedCount, shardCount;
    bool moonWorldOpen;
};

// Worlds 1-6 hold 40 stages; all but the moon tower (6-7) give a moon shard, which its clear by the
// moon arrival's talk does not record.
constexpr Case kSaveCases[] = {
    // World 7's first stage: the saves the moon arrival leaves, its map on the first cell.
    {7, 1, 7, 0, 0, {6, 7}, {7, 1}, 40, 39, true},
    // Later in world 7: the stage before cleared, the cursor on its node.
    {7, 3, 7, 0, 4, {7, 2}, {7, 3}, 42, 41, true},
    // A world reached by its world-change node: the world before cleared, its map on its last stage.
    {3, 1, 2, 6, 2, {2, 6}, {3, 1}, 12, 12, false},
    {2, 4, 2, 0, 0, {2, 3}, {2, 4}, 9, 9, false},
};

int32_t Count(const int32_t (&flags)[cGameData::kStageEntries]) {
    int32_t n = 0;
    for (int32_t f : flags) n += f == 1;
    return n;
}

TEST(DevelopmentSaves, OpenTheMapBeforeTheStageWithWhatCameBeforeItCleared) {
    testsupport::TempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    for (const Case& c : kSaveCases) {
        SCOPED_TRACE(testing::Message() << c.world << "-" << c.stage);
        gamehost::WriteSavesBefore(c.world, c.stage);
        // Forgotten, then read back as the title's continue reads them.
        gameData.NewGame();
        gameData.LoadSlot();
        EXPECT_EQ(worldMap.currentWorld, c.mapWorld);
        EXPECT_EQ(worldMap.cursorColumn, c.column);
        EXPECT_EQ(worldMap.cursorRow, c.row);
        EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(c.lastCleared[0], c.lastCleared[1])], 1);
        EXPECT_EQ(gameData.stageCleared[cGameData::StageIndex(c.firstOpen[0], c.firstOpen[1])], 0);
        EXPECT_EQ(Count(gameData.stageCleared), c.clearedCount);
        EXPECT_EQ(Count(gameData.moonShard), c.shardCount);
        // World 7's flag: the moon tower's clear.
        EXPECT_EQ(gameData.worldOpen[5], c.moonWorldOpen ? 1 : 0);
        EXPECT_EQ(Count(gameData.secretCleared), 0);
    }
}

}  // namespace
