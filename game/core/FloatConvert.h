// Float to integer conversion for values that may come from files or long-running motion.
#pragma once

#include <cstdint>

namespace FloatConvert {

// Truncates toward zero like a plain cast, but a value beyond the int range gives the nearest end of
// the range and NaN gives 0, where the plain cast would be undefined.
int32_t ToInt(float value);

}  // namespace FloatConvert
