// The game's one pseudo-random generator. Every part of the game draws from it, so a run repeats the
// same sequence: x = x * 214013 + 2531011, the result being bits 16-30 of x (0 to 32767). It starts at
// seed 1 and the game never reseeds it. The engine's own generator (VelaRand) is a different one.
#pragma once

#include <cstdint>

namespace GameRandom {

constexpr int32_t kMax = 32767;

// The next number, 0 to kMax.
int32_t Next();

// Puts the generator back to a seed; the game itself never calls this (tests do, to start from 1).
void Reset(uint32_t seed = 1);

}  // namespace GameRandom
