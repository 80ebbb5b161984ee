// The world map scene (scene 3), the stage select between stages.
#pragma once

#include <cstdint>

class cWorldMap {
  public:
    void Update();

    int32_t cursorColumn = 0;  // cursor cell; saved in the slot file
    int32_t cursorRow = 0;
    int32_t cursorX = 45;  // cursor pixel; at rest ((column + 1) × 100, (row + 1) × 76)
    int32_t cursorY = 45;
    int32_t currentWorld = 1;  // 1-8; saved in the slot file
};

// The grid of cells of every world.
constexpr int32_t kWorldMapColumns = 7;
constexpr int32_t kWorldMapRows = 5;
constexpr int32_t kWorldCount = 8;

extern cWorldMap worldMap;
