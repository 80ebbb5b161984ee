// The length of a float offset, as the players measure reaches and gaps in their searches.
//
// The same value as glibc's hypotf for every finite offset (the squares of floats are exact in a
// double, so their sum is rounded once, then its square root): the keys the recorder makes stay as
// they were, while the players' inner loops, which measure millions of such offsets a fight, no
// longer call into the library for each.
#pragma once

#include <cmath>

namespace gamehost {

inline float Hypot(float dx, float dy) {
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}
// Only floats: a double would be rounded to one on the way in, and measure otherwise than before.
template <class A, class B>
float Hypot(A, B) = delete;

}  // namespace gamehost
