#include "engine/core/VelaMath.h"

#include <cmath>

namespace {

#include "engine/core/VelaMathTables.inc"

static_assert(sizeof(kSinTable) / sizeof(kSinTable[0]) == VelaMath::kSinTableSize);
static_assert(sizeof(kAtanTable) / sizeof(kAtanTable[0]) == VelaMath::kAtanTableSize);

// The arctangent of num/den (0 < num <= den) as a table angle 0 .. 8191. The ratio is taken in double,
// which truncates exactly like extended precision would: the quotient of two floats scaled by 8192
// never lies closer to an integer than double precision can tell apart.
uint32_t AtanOctant(float num, float den) {
    double ratio = static_cast<double>(num) * 8192.0 / static_cast<double>(den);
    // Two infinities give NaN; an infinite vector on the diagonal still points along the diagonal.
    if (!(ratio <= 8192.0)) ratio = 8192.0;
    return kAtanTable[static_cast<uint32_t>(ratio)];
}

}  // namespace

namespace VelaMath {

float Sin(uint16_t angle) { return kSinTable[angle]; }

float Cos(uint16_t angle) { return kSinTable[static_cast<uint16_t>(angle + 16384)]; }

uint16_t Atan2(float x, float y) {
    // A NaN falls through every comparison below and would leave the angle undefined.
    if (std::isnan(x) || std::isnan(y)) return 0;
    if (x == 0.0f) return (y < 0.0f) ? 49152 : 16384;
    if (y == 0.0f) return (x < 0.0f) ? 32768 : 0;
    uint32_t a;
    if (x > 0.0f && y > 0.0f) {
        a = (x >= y) ? AtanOctant(y, x) : 16384 - AtanOctant(x, y);
    } else if (x < 0.0f && y > 0.0f) {
        a = (-x >= y) ? 32768 - AtanOctant(y, -x) : 16384 + AtanOctant(-x, y);
    } else if (x < 0.0f && y < 0.0f) {
        a = (-x >= -y) ? 32768 + AtanOctant(-y, -x) : 49152 - AtanOctant(-x, -y);
    } else {
        a = (x >= -y) ? 65536 - AtanOctant(-y, x) : 49152 + AtanOctant(x, -y);
    }
    return static_cast<uint16_t>(a);
}

void RotateXY(float* xy, uint16_t angle) {
    const float c = Cos(angle);
    const float s = Sin(angle);
    const float x = xy[0];
    const float y = xy[1];
    xy[0] = c * x - s * y;
    xy[1] = c * y + s * x;
}

}  // namespace VelaMath
