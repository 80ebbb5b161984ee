// The world map scene (scene 3), the stage select between stages.
#pragma once

#include <cstdint>

class cWorldMap {
  public:
    void Update();
    void Draw();
    // Arriving from a stage: the map's camera and state start afresh (the caller starts the music).
    void Enter();
    void ReleaseSprites();
    // Nodes and paths of the current world, and its picture.
    void Build();
    // After a clear: the paths beyond the cleared node, in the direction of the exit taken.
    void OpenPathsOnClear();

    int32_t cursorColumn = 0;  // cursor cell; saved in the slot file
    int32_t cursorRow = 0;
    int32_t cursorX = 45;  // cursor pixel; at rest ((column + 1) × 100, (row + 1) × 76)
    int32_t cursorY = 45;
    int32_t currentWorld = 1;  // 1-8; saved in the slot file
    int32_t arrivalCounter = 0;  // set by the stage clear, counted down on arrival
};

// The grid of cells of every world.
constexpr int32_t kWorldMapColumns = 7;
constexpr int32_t kWorldMapRows = 5;
constexpr int32_t kWorldCount = 8;

extern cWorldMap worldMap;
