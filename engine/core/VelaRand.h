// The engine's Mersenne-Twister generator. Seeded at start; the game draws from its own generator.
#pragma once

#include <cstdint>

namespace VelaRand {
void Seed(uint32_t seed);
uint32_t Next();
}  // namespace VelaRand
