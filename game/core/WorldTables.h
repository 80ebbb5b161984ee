// The layouts of the eight worlds of the world map: for each world its picture, its nodes with their
// exits and its path cells. Cells not listed are empty. Plain data; cWorldMap::Build writes it into the
// grid.
#pragma once

#include <cstddef>
#include <cstdint>

struct WorldNodeSpec {
    int32_t column;
    int32_t row;
    int32_t type;   // WorldNodeType
    int32_t stage;  // stage number of a stage node, else 0
    uint8_t shown;  // drawn from the start
    int32_t freeExits[3];
    int32_t clearExits[2];
    int32_t secretExit;
    int32_t shopId;  // shop nodes only; 0 leaves the cell's id as it is
};

struct WorldPathSpec {
    int32_t column;
    int32_t row;
    int32_t type;  // kNodeHorizontalPath or kNodeVerticalPath
    uint8_t shown;
};

struct WorldTable {
    const char* picture;  // "img/stageselect/worldNN.png"
    const WorldNodeSpec* nodes;
    size_t nodeCount;
    const WorldPathSpec* paths;
    size_t pathCount;
};

// The table of world 1-8, or null for any other number.
const WorldTable* FindWorldTable(int32_t world);
