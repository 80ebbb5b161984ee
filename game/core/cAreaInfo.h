// Which area of which stage the player is in.
#pragma once

#include <cstdint>

class cAreaInfo {
  public:
    int32_t world = 1;
    int32_t stage = 1;
    int32_t area = 1;
    uint8_t secretStarTaken = 0;  // the stage's secret star (the moon shard) was taken in this visit
};

extern cAreaInfo areaInfo;
