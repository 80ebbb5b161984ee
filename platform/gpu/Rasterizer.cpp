#include "platform/gpu/Rasterizer.h"

namespace plat::gpu {

Rasterizer::Rasterizer() = default;
Rasterizer::~Rasterizer() = default;

void Rasterizer::Draw(const RasterState&, const RasterImage&, RasterImage*, const DrawCall&) {}

void Rasterizer::Clear(const RasterImage*, RasterImage*, uint32_t, const Rect*, uint32_t, uint32_t, float,
                       const Rect&) {}

}  // namespace plat::gpu
