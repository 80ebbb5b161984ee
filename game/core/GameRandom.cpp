#include "game/core/GameRandom.h"

namespace {

uint32_t state = 1;

}  // namespace

namespace GameRandom {

int32_t Next() {
    // Unsigned arithmetic wraps modulo 2^32, as the generator is defined.
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7FFFu);
}

void Reset(uint32_t seed) { state = seed; }

}  // namespace GameRandom
