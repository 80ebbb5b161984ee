#include "tools/gamehost/DevelopmentSaves.h"

#include "game/core/SaveFolder.h"
#include "game/core/WorldTables.h"
#include "game/core/cGameData.h"
#include "game/core/cStageBase.h"
#include "game/core/cWorldMap.h"

namespace gamehost {

namespace {

// The world the moon arrival opens, and the cell its map opens on.
constexpr int32_t kMoonWorld = 7;
constexpr int32_t kMoonWorldColumn = 0;
constexpr int32_t kMoonWorldRow = 0;

// Marks every stage of the worlds up to `world` cleared, those of `world` only up to `stage`, each
// with its moon shard unless it is a tower (whose clear, by the moon arrival's talk, records none),
// and puts the map of `world` in front with the cursor on the last of them (on cell (0, 0) when none
// of `world` is cleared).
void MarkCleared(int32_t world, int32_t stage) {
    CreateSaveFolders();
    gameData.NewGame();
    int32_t column = 0, row = 0, highest = 0;
    for (int32_t w = 1; w <= world; ++w) {
        const WorldTable* table = FindWorldTable(w);
        if (table == nullptr) continue;
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const WorldNodeSpec& node = table->nodes[i];
            if (node.type != kNodeStage && node.type != kNodeTowerStage) continue;
            if (w == world && node.stage > stage) continue;
            const int32_t index = cGameData::StageIndex(w, node.stage);
            if (index < 0) continue;
            gameData.stageCleared[index] = 1;
            if (node.type != kNodeTowerStage) gameData.moonShard[index] = 1;
            if (w == world && node.stage > highest)
                highest = node.stage, column = node.column, row = node.row;
        }
    }
    gameData.UpdateWorldFlags();
    worldMap.currentWorld = world;
    worldMap.cursorColumn = column;
    worldMap.cursorRow = row;
    worldMap.cursorX = (column + 1) * 100;
    worldMap.cursorY = (row + 1) * 76;
}

}  // namespace

void WriteClearedSaves(int32_t world, int32_t stage) {
    MarkCleared(world, stage);
    gameData.SaveSlot();
}

void WriteWorldEightSaves(int32_t stage) {
    constexpr int32_t kSecretWorld = 7;
    constexpr int32_t kSecretStage = 7;
    constexpr int32_t kLastWorld = 8;
    WriteClearedSaves(kSecretWorld, kSecretStage - 1);
    // World 7 keeps no moon shards.
    for (int32_t s = 1; s <= 9; ++s) {
        const int32_t index = cGameData::StageIndex(kSecretWorld, s);
        if (index >= 0) gameData.moonShard[index] = 0;
    }
    gameData.secretCleared[cGameData::StageIndex(kSecretWorld, kSecretStage)] = 1;
    auto place = [](int32_t world, int32_t number) {
        const WorldTable* table = FindWorldTable(world);
        if (table == nullptr) return;
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const WorldNodeSpec& node = table->nodes[i];
            if ((node.type != kNodeStage && node.type != kNodeTowerStage) || node.stage != number) continue;
            worldMap.currentWorld = world;
            worldMap.cursorColumn = node.column;
            worldMap.cursorRow = node.row;
            worldMap.cursorX = (node.column + 1) * 100;
            worldMap.cursorY = (node.row + 1) * 76;
        }
    };
    place(kSecretWorld, kSecretStage);
    for (int32_t s = 1; s <= stage; ++s) {
        const int32_t index = cGameData::StageIndex(kLastWorld, s);
        if (index < 0) continue;
        gameData.stageCleared[index] = 1;
        gameData.moonShard[index] = 1;
        place(kLastWorld, s);
    }
    gameData.UpdateWorldFlags();
    gameData.SaveSlot();
}

void WriteMoonArrivalSaves() {
    // The tower is the last of world 6: all of worlds 1-6 cleared, world 7 with nothing yet.
    MarkCleared(kMoonWorld, 0);
    worldMap.cursorColumn = kMoonWorldColumn;
    worldMap.cursorRow = kMoonWorldRow;
    worldMap.cursorX = (kMoonWorldColumn + 1) * 100;
    worldMap.cursorY = (kMoonWorldRow + 1) * 76;
    gameData.SaveSlot();
}

void WriteSavesBefore(int32_t world, int32_t stage) {
    if (stage > 1) {
        WriteClearedSaves(world, stage - 1);
    } else if (world == kMoonWorld) {
        WriteMoonArrivalSaves();
    } else if (world == kMoonWorld + 1) {
        // World 8's door opens with 7-7's secret goal.
        WriteWorldEightSaves(0);
    } else {
        // The last (the boss's) stage of the world before.
        WriteClearedSaves(world - 1, 9);
    }
}

}  // namespace gamehost
