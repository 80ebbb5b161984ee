// Queuing a frame's quads into a sprite: the map-chip sprite's 2800 vertices (466 quads) through
// DrawSquare and DrawSquareRotate, plain and depth-sorted, with and without the scissor rectangle,
// and the copy into the vertex buffer at End.
#include <benchmark/benchmark.h>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaTexture.h"

namespace {

// 2800 / 6 truncates to 466 quads, so 2796 of the sprite's vertices are used.
constexpr uint32_t kVertices = 2800;
constexpr int kQuads = kVertices / 6;

// Brought up once per process through the function-local static in E(), so that every benchmark
// shares the engine and the 512 x 512 texture.
struct Engine {
    Engine() {
        Vela::ResetDefaults();
        Vela::SetScreenInfo(800, 600, true);
        Vela3D::Initialize();
        Vela3D::Start(nullptr, true);
        VelaTexture::Initialize();
        VelaSprite::Initialize();
        texture = VelaTexture::Create(512, 512, 14);
    }
    CTexture* texture = nullptr;
};

Engine& E() {
    static Engine e;
    return e;
}

// The sprite is made once per benchmark run; each iteration queues every quad between Begin and
// End, so End's copy into the vertex buffer is timed too.
void Queue(benchmark::State& state, bool sort, bool rotate, bool scissor) {
    CTexture* texture = E().texture;
    CSprite2D* s = VelaSprite::Create(kVertices, 1, sort);
    VelaSprite::SetTexture(s, 0, texture);
    VelaTexture::SetTexelOffset(0.5f);
    const plat::gpu::Rect r{0, 0, 799, 599};
    if (scissor) s->SetScissoring(&r);
    const SpriteRect src{40, 80, 40, 40};
    for (auto _ : state) {
        s->Begin();
        for (int i = 0; i < kQuads; ++i) {
            // 22 columns of 40 pixels from x = -20 reach 820, and the rows reach y = 820, so many
            // quads lie partly or wholly outside the 800 x 600 screen and the scissor rectangle.
            const SpriteRect dst{static_cast<float>((i % 22) * 40 - 20),
                                 static_cast<float>((i / 22) * 40 - 20), 40, 40};
            if (rotate) {
                s->DrawSquareRotate(&dst, 32767, &src, 0xFFFFFFFFu, i * 97, 1, 0, 0);
            } else {
                // The depth grows with i (i * 64), so the sorted sprite has an order to establish.
                s->DrawSquare(&dst, static_cast<float>(i * 64), &src, 0xFFFFFFFFu, 1);
            }
        }
        s->End();
        benchmark::DoNotOptimize(s->GetStoredVertexCount());
    }
    // Throughput is reported in quads: 466 per iteration.
    state.SetItemsProcessed(state.iterations() * kQuads);
    VelaSprite::Release(s);
}

void BM_Plain(benchmark::State& state) { Queue(state, false, false, false); }
void BM_Rotated(benchmark::State& state) { Queue(state, false, true, false); }
void BM_Sorted(benchmark::State& state) { Queue(state, true, false, false); }
void BM_Scissored(benchmark::State& state) { Queue(state, false, false, true); }

}  // namespace

BENCHMARK(BM_Plain);
BENCHMARK(BM_Rotated);
BENCHMARK(BM_Sorted);
BENCHMARK(BM_Scissored);
BENCHMARK_MAIN();
