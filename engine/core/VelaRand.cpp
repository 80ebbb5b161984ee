/*
 * Holds one Mersenne-Twister state of 624 words under a single lock. Seed fills it from a 32-bit
 * seed, and Next regenerates all 624 words when they are used up, then tempers one word per call.
 */
#include "engine/core/VelaRand.h"

#include "engine/core/CCriticalSection.h"

namespace VelaRand {

namespace {
constexpr int kN = 624;
constexpr int kM = 397;
uint32_t g_state[kN];
// kN + 1 marks a state never seeded, so the first Next seeds with 5489; the kN left by Seed forces
// a regeneration on the next draw.
int g_index = kN + 1;
CCriticalSection& Lock() {
    static CCriticalSection cs;
    return cs;
}
}  // namespace

void Seed(uint32_t seed) {
    CCriticalSectionLock lock(Lock());
    g_state[0] = seed;
    for (int i = 1; i < kN; ++i)
        g_state[i] = 1812433253u * (g_state[i - 1] ^ (g_state[i - 1] >> 30)) + static_cast<uint32_t>(i);
    g_index = kN;
}

uint32_t Next() {
    if (g_index > kN) Seed(5489u);
    CCriticalSectionLock lock(Lock());
    if (g_index >= kN) {
        for (int i = 0; i < kN; ++i) {
            uint32_t y = (g_state[i] & 0x80000000u) | (g_state[(i + 1) % kN] & 0x7FFFFFFFu);
            g_state[i] = g_state[(i + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
        }
        g_index = 0;
    }
    uint32_t y = g_state[g_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

}  // namespace VelaRand
