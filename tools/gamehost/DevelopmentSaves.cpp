#include "tools/gamehost/DevelopmentSaves.h"

#include "game/core/SaveFolder.h"
#include "game/core/WorldTables.h"
#include "game/core/cGameData.h"
#include "game/core/cStageBase.h"
#include "game/core/cWorldMap.h"

namespace gamehost {

void WriteClearedSaves(int32_t world, int32_t stage) {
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
            gameData.moonShard[index] = 1;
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
    gameData.SaveSlot();
}

}  // namespace gamehost
