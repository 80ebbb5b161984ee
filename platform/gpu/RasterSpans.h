// The fast path over triangles: exact row spans from the edges stepped by integer division, each
// span drawn by a SIMD row kernel where one fits the draw, else pixel by pixel with the reference
// shading.
#pragma once

#include "platform/gpu/RasterKernel.h"
#include "platform/gpu/RasterSetup.h"

namespace plat::gpu::raster {

class SpanRenderer {
  public:
    explicit SpanRenderer(const Pipeline& p);
    void Draw(const Triangle& t);

  private:
    const Pipeline& p_;
    KernelPlan plan_;
};

}  // namespace plat::gpu::raster
