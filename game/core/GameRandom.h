// The game's one pseudo-random generator. Every game subsystem draws from it, so a run repeats the
// same sequence: x = x * 214013 + 2531011, the draw being (x >> 16) & 0x7FFF. Seeded with kStartSeed
// at start and never reseeded by the game (tests reseed to replay a sequence).
#pragma once

#include <cstdint>

namespace GameRandom {

constexpr uint32_t kStartSeed = 1;

void Seed(uint32_t seed);
// 0 .. 32767.
int32_t Next();

}  // namespace GameRandom
