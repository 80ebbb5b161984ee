#include "game/core/GameRandom.h"

namespace GameRandom {
namespace {

uint32_t state = kStartSeed;

}  // namespace

void Seed(uint32_t seed) { state = seed; }

int32_t Next() {
    state = state * 214013u + 2531011u;  // unsigned: the wrap-around is the generator
    return static_cast<int32_t>((state >> 16) & 0x7FFFu);
}

}  // namespace GameRandom
