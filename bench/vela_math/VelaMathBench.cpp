// The angle look-ups run for every bullet, effect and aiming enemy each frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/VelaMath.h"

namespace {

// Seed 1, so every run times the same 4096 values in [-800, 800).
std::vector<float> RandomFloats(size_t n) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> d(-800.0f, 800.0f);
    std::vector<float> v(n);
    for (float& f : v) f = d(rng);
    return v;
}

void BM_Atan2(benchmark::State& state) {
    const std::vector<float> v = RandomFloats(4096);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VelaMath::Atan2(v[i], v[i + 1]));
        // Stepping by 2 under the mask 4095 keeps i even, from 0 to 4094, so v[i + 1] never goes
        // past index 4095; the pairs repeat every 2048 iterations.
        i = (i + 2) & 4095;
    }
}
BENCHMARK(BM_Atan2);

void BM_SinCos(benchmark::State& state) {
    uint16_t a = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VelaMath::Sin(a) + VelaMath::Cos(a));
        // The step is odd, so the 16-bit angle runs through all 65536 values before it repeats.
        a = static_cast<uint16_t>(a + 40503);
    }
}
BENCHMARK(BM_SinCos);

void BM_RotateXY(benchmark::State& state) {
    float xy[2] = {3.0f, 4.0f};
    uint16_t a = 0;
    for (auto _ : state) {
        // The point is rotated in place, so each call works on the previous call's result.
        VelaMath::RotateXY(xy, a);
        benchmark::DoNotOptimize(xy);
        a = static_cast<uint16_t>(a + 40503);
    }
}
BENCHMARK(BM_RotateXY);

}  // namespace

BENCHMARK_MAIN();
