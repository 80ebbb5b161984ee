// Angle math on 16-bit angles: 65536 units a turn, 0 along +x, 16384 along +y (down the screen in
// the game's 2-D coordinates, so angles grow clockwise there). Sine, cosine and the angle of a
// vector come from constant tables; nothing here calls the maths library.
#pragma once

#include <cstdint>

namespace VelaMath {

constexpr uint32_t kSinTableSize = 65536;
constexpr uint32_t kAtanTableSize = 8193;

float Sin(uint16_t angle);
float Cos(uint16_t angle);
// Direction of the vector (x, y), x first. (0, 0) gives 16384. A NaN component gives 0.
uint16_t Atan2(float x, float y);
// Turns the two floats xy[0], xy[1] by the angle in place.
void RotateXY(float* xy, uint16_t angle);

}  // namespace VelaMath
