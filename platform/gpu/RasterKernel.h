// SIMD span kernels of the fast path: eight pixels at a time in 16-bit lanes, for the states the
// engine draws with (one texture stage of modulate / select, 32-bit textures and targets, point or
// linear filtering, wrap or clamp, alpha test, D16 depth, blending with the common factors). Each
// kernel gives exactly the bytes of the reference path; anything else goes to the generic spans.
// Upright textured rectangles of one colour (sprites, chips, glyphs, layers), most of what the
// engine draws, have kernels of their own that work out per rectangle what the general one works
// out per row or per eight pixels; with 512-bit instructions they take sixteen pixels at a time.
#pragma once

#include <cstdint>

#include "platform/gpu/RasterSetup.h"

namespace plat::gpu::raster {

enum class StageMode : uint8_t { kDiffuse, kTexture, kModulate };

// Draw-wide choices, made once from the pipeline.
struct KernelPlan {
    bool usable = false;
    StageMode colorMode = StageMode::kDiffuse, alphaMode = StageMode::kDiffuse;
    bool sampled = false;                  // a mode reads the texture
    const RasterImage* texture = nullptr;  // null while sampled: transparent black
    bool textureX8 = false;
    bool wrapU = false, wrapV = false;  // else clamp
    bool targetX8 = false;
    bool target565 = false;
    const Pipeline* pipeline = nullptr;
};

// Per-triangle choices.
struct KernelTriangle {
    const Triangle* t = nullptr;
    uint32_t filter = kTexfPoint;  // of stage 0
    bool gouraud = false;
    uint32_t color = 0;  // the diffuse colour when it is the same at every pixel
    bool rect = false;   // every row spans the same pixels
    // The plan's modes, with modulation by a constant white (or opaque) diffuse turned into the
    // texture alone: x * 255 / 255 is x.
    StageMode colorMode = StageMode::kDiffuse, alphaMode = StageMode::kDiffuse;
};

// The pixels [x0, x1) of one row.
struct Span {
    int x0, x1;
};

// Draws rows y0 .. y0 + rows - 1 of a triangle, row i over spans[i].
using SpanKernel = void (*)(const KernelPlan& plan, const KernelTriangle& tri, int y0, int rows,
                            const Span* spans);

// True when this processor runs the kernels.
bool KernelsSupported();

// Rectangles the rectangle kernels (upright textured rectangles of one colour) have drawn on the
// calling thread, and those of them drawn sixteen pixels at a time: tests check with them that their
// draws reach those kernels.
uint64_t RectangleKernelDraws();
uint64_t WideRectangleKernelDraws();

// True when this processor runs the sixteen-pixel rectangle kernel (512-bit instructions).
bool WideKernelsSupported();
// Whether draws may take it where supported (the default); tests turn it off to check the
// eight-pixel kernels on such processors too. Takes effect from the next draw.
void AllowWideKernels(bool allow);

KernelPlan PlanKernels(const Pipeline& p);

// The kernel for a triangle, or null when its values leave the range the kernels step in.
SpanKernel SelectKernel(const KernelPlan& plan, const Triangle& t, KernelTriangle* out);

}  // namespace plat::gpu::raster
