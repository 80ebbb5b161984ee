#include "game/core/FloatConvert.h"

#include <cmath>
#include <limits>

namespace FloatConvert {

int32_t ToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exactly representable; every float below it truncates to a value that fits.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace FloatConvert
