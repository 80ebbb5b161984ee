// One 40 x 40 map chip with the collision flags of its tile value.
#pragma once

#include <cstdint>

class cMapHitObjectBase {
  public:
    virtual ~cMapHitObjectBase() = default;

    int32_t value = 0;
    float x = 0.0f;  // centre, map pixels
    float y = 0.0f;
    int32_t reserved = 0;
    int32_t halfSize = 20;
    int32_t tile = 0;
    float boxTop = 0.0f;
    float boxLeft = 0.0f;
    float boxRight = 0.0f;
    float boxBottom = 0.0f;
    uint8_t solid = 0;
    uint8_t platform = 0;  // solid from above only
    uint8_t unusedFlag = 0;
    uint8_t icy = 0;
    uint8_t slopeUpRight = 0;  // tile value 4
    uint8_t slopeUpLeft = 0;   // tile value 5

    virtual void SetPosition(int32_t ix, int32_t iy);
    virtual void Draw();
};
