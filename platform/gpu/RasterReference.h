// The scalar reference path: one pixel at a time, every input evaluated from its definition. It
// fixes the picture; the fast path must give the same bytes. Points and lines are drawn here by
// every path (nothing in the game draws them in bulk).
#pragma once

#include <cstdint>

#include "platform/gpu/RasterSetup.h"

namespace plat::gpu::raster {

// What one pixel receives from its primitive.
struct Fragment {
    uint32_t color[4];  // b, g, r, a in 0..255
    uint32_t z16;
    int64_t u[kStages], v[kStages];  // texel positions << 16, as Triangle::TexelAt gives them
};

Fragment FragmentAt(const Pipeline& p, const Triangle& t, int px, int py);

// The texture stages over one fragment: the colour before alpha test and blending.
uint32_t StageColor(const Pipeline& p, const uint32_t filter[kStages], const Fragment& f);

// Depth test, texture stages, alpha test, blending and the writes of one pixel.
void ShadeFragment(const Pipeline& p, const uint32_t filter[kStages], int px, int py, const Fragment& f);

// Texture sample of one stage at a texel position (<< 16, less half a texel for linear).
uint32_t SampleTexture(const Sampler& s, uint32_t filter, int64_t u, int64_t v);

void DrawTriangleReference(const Pipeline& p, const Triangle& t);
void DrawPoint(const Pipeline& p, const ScreenVertex& v);
void DrawLine(const Pipeline& p, const ScreenVertex& a, const ScreenVertex& b);

}  // namespace plat::gpu::raster
