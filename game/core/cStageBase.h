// One cell of the world map's 7 x 5 grid: a node (stage, shop, junction, world exit) on the even cells
// or a path between two of them, with the exits the cursor may leave it by and the fade that shows it
// once its path opens.
#pragma once

#include <cstdint>

// What stands in a cell.
enum WorldNodeType : int32_t {
    kNodeNone = 0,
    kNodeHorizontalPath = 1,
    kNodeVerticalPath = 2,
    kNodeVacantPlot = 3,  // a junction
    kNodeStage = 4,
    kNodeShop = 5,
    kNodeNextWorld = 6,
    kNodePreviousWorld = 7,
    kNodeWorldSelect = 8,  // enters stage 9 of the current world
    kNodeTowerStage = 10,
};

// Exit directions; the two cells in direction d of node N are N + 7 and N + 14 down, N - 7 and N - 14
// up, N - 1 and N - 2 left, N + 1 and N + 2 right.
enum WorldDirection : int32_t {
    kDirNone = 0,
    kDirDown = 1,
    kDirLeft = 2,
    kDirRight = 3,
    kDirUp = 4,
};

class cStageBase {
  public:
    virtual ~cStageBase() = default;

    // Sets the cell (nothing in the game calls it; LoadSprites sets the cells).
    virtual void SetPosition(int32_t c, int32_t r);
    // The moon-shard icon over a stage whose shard has been taken.
    virtual void DrawShardIcon();
    // The node's picture (with its fade-in) for the current world, into the map's sheet.
    virtual void Draw();
    virtual void Spare();
    // One frame of the sparkles of a fading-in node.
    virtual void Sparkle();

    int32_t stageNumber = 0;  // 1-8 for a stage node
    int32_t nodeType = kNodeNone;
    int32_t column = 0;
    int32_t row = 0;
    int32_t shopId = 100;
    uint8_t shown = 0;  // drawn fully
    int32_t freeExits[3] = {};
    int32_t clearExits[2] = {};  // opened by a clear through the stage's goal
    int32_t secretExit = 0;      // opened by a clear through its secret goal
    int32_t animCounter = 0;
    // Fade-in level 0-255. Only construction zeroes it, so a cell that has shown a node in any world
    // during the run draws later nodes fully at once.
    int32_t nodeAlpha = 0;
    uint8_t appearing = 0;  // fading in
};
