// The software rasterizer that stands behind the device: it turns one draw call (the device's state
// tables, a render target, an optional depth buffer and the vertices) into pixels, by the Direct3D 9
// rules the engine was written against.
//
// The picture is defined by a scalar reference path; the fast path (fixed-point spans, SIMD kernels,
// special cases for rows of constant texture row) gives the same bytes, which a randomized test
// checks. Choices where the device model leaves room:
// - A texture stage whose texture is null samples transparent black (0, 0, 0, 0), so a sprite whose
//   image failed to load draws nothing under alpha blending or alpha test.
// - Colour and depth are interpolated linearly in screen space; texture coordinates are
//   perspective-correct whenever the three reciprocal w differ (otherwise affine, which is the same
//   picture without the division).
// - Vertex positions snap to 1/256 pixel; pixel centres lie at integer coordinates; the top-left
//   fill rule decides pixels on an edge.
// - Fog, specular, stencil, dithering and wireframe/point fill modes are not drawn (nothing sets them).
#pragma once

#include <cstdint>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class Rasterizer {
  public:
    // Which implementation draws: the reference path exists for tests and for looking into a
    // disagreement; both give the same bytes.
    enum class Path { kFast, kReference };

    Rasterizer();
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    void SetPath(Path path) { path_ = path; }
    Path GetPath() const { return path_; }

    // Draws `call` into `target` (and `depth`, a D16 image of at least the drawn area, or null).
    // Images' bits and pitch must be aligned to their pixel size; a target that is not draws
    // nothing, a depth buffer that is not is left out.
    // Non-indexed vertex k is vertex `baseVertex + k`; indexed vertex k is vertex
    // `baseVertex + indices[startIndex + k]`. A primitive that names a vertex outside
    // [0, vertexCount) is skipped. Pixels are kept inside the viewport, the target (and the
    // scissor rectangle when its test is on).
    void Draw(const RasterState& state, const RasterImage& target, RasterImage* depth, const DrawCall& call);

    // Clears the target (kClearTarget; colour A8R8G8B8 converted to the target format) and/or the
    // depth buffer (kClearZBuffer; z in [0, 1] to D16) inside `clip` (the viewport rectangle),
    // limited to the given rectangles when `rectCount` is not 0.
    void Clear(const RasterImage* target, RasterImage* depth, uint32_t flags, const Rect* rects,
               uint32_t rectCount, uint32_t color, float z, const Rect& clip);

  private:
    Path path_ = Path::kFast;
};

}  // namespace plat::gpu
