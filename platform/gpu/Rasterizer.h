// The software rasterizer that stands behind the device: it turns one draw call (the device's state
// tables, a render target, an optional depth buffer and the vertices) into pixels, by the Direct3D 9
// rules the engine was written against.
//
// The picture is defined by a scalar reference path (RasterReference); the fast path (rows walked
// from the edges by integer steps, upright sprite rectangles drawn whole, AVX2 kernels over eight
// pixels, sixteen for upright rectangles where 512-bit instructions exist, texel windows in place of
// gathers) gives the same bytes, which randomized tests check.
// Choices where the device model leaves room:
// - A texture stage whose texture is null samples transparent black (0, 0, 0, 0), so a sprite whose
//   image failed to load draws nothing under alpha blending or alpha test.
// - Vertex positions snap to 1/256 pixel; pixel centres lie at integer coordinates; the top-left
//   fill rule decides pixels on an edge. Pre-transformed vertices beyond 16384 pixels are cut to
//   that band first; world-space ones are clipped at the near and far planes.
// - Colour and depth are interpolated linearly in screen space; texture coordinates are
//   perspective-correct whenever the three reciprocal w differ (affine otherwise, the same picture
//   without the division). Flat shading takes the first vertex's colour.
// - 8-bit products round to nearest (x * y / 255); bilinear filtering weighs with 8-bit fractions,
//   across then down, rounding each step; a stage filters with its minification filter when the
//   triangle covers more texels than pixels, else with its magnification filter.
// - Texture operations: disable, select, modulate (also modulate 2x / 4x, add, add signed,
//   subtract); the others modulate. Arguments: diffuse, current, texture, texture factor, with
//   complement and alpha replicate.
// - Blending: each of source and destination times its factor (rounded), then added or subtracted
//   and clamped. X8R8G8B8 reads alpha as 255 and stores 0xFF there; R5G6B5 keeps the high bits.
// - Points cover the pixel whose centre is within half a pixel; lines step their major axis over
//   pixel centres, the last one excluded.
// - Fog, specular, stencil, dithering and wireframe/point fill modes are not drawn (nothing sets them).
//
// Rendering bands: with more than one thread, draws and clears are recorded (the state, the target
// and depth images, a copy of the vertices and indices they read) and drawn at Finish, the target's
// rows split into bands that the threads take in turn; each band draws every recorded operation in
// order, kept to its rows. A pixel depends only on the operations that cover it and on textures,
// never on another row of the target, so the picture is the one thread's to the bit. What the
// caller must keep until Finish: the images (target, depth, textures) and their pixels, which
// nothing else may read or write meanwhile; and a texture that a recorded operation draws into
// is sampled only after Finish (its other rows belong to other bands).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class Rasterizer {
  public:
    // Which implementation draws: the reference path exists for tests and for looking into a
    // disagreement; both give the same bytes.
    enum class Path { kFast, kReference };

    // `threads` as for SetThreads.
    explicit Rasterizer(int threads = 1);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    void SetPath(Path path) { path_ = path; }
    Path GetPath() const { return path_; }

    // 1 draws every call at once on the calling thread; more records calls and draws them in bands
    // on that many threads at Finish (what is recorded is finished first).
    void SetThreads(int threads);
    int Threads() const { return threads_; }
    // Draws what is recorded; afterwards every pixel is in place. Cheap when nothing is.
    void Finish();
    // Calls job(context, i) once for every i in [0, count) on the threads it draws with, after
    // drawing what is recorded, and returns when every call has returned. For work outside drawing
    // that splits into independent pieces (decoding a scene's pictures).
    void RunJobs(int count, void (*job)(void* context, int index), void* context);
    bool Pending() const;

    // Overwritten work dropped: when on, calls are recorded even on one thread, and a clear that
    // overwrites every image that recorded calls write (the whole of each, nothing but the clear
    // drawn into it since) drops them undrawn: no pixel they would have made could be read. For
    // frames that nobody sees; Finish still draws whatever is recorded.
    void SetDropOverwritten(bool drop);
    bool DropsOverwritten() const { return dropOverwritten_; }
    // A frame is left recorded where it would have been drawn (an unseen present). One that finds
    // the frame before it still recorded (nothing overwrote it: a frame drawn over the last) draws
    // what is recorded instead, so that no more than two frames ever wait.
    void KeepFrame();
    // Recorded draws and clears dropped so far.
    uint64_t DroppedOperations() const { return dropped_; }

    // Draws `call` into `target` (and `depth`, a D16 image of at least the drawn area, or null).
    // Images' bits and pitch must be aligned to their pixel size; a target that is not draws
    // nothing, a depth buffer that is not is left out.
    // Non-indexed vertex k is vertex `baseVertex + k`; indexed vertex k is vertex
    // `baseVertex + indices[startIndex + k]`. A primitive that names a vertex outside
    // [0, vertexCount), or an index at or past `indexCount`, is skipped. Pixels are kept inside the
    // viewport, the target (and the scissor rectangle when its test is on).
    void Draw(const RasterState& state, const RasterImage& target, RasterImage* depth, const DrawCall& call);

    // Clears the target (kClearTarget; colour A8R8G8B8 converted to the target format) and/or the
    // depth buffer (kClearZBuffer; z in [0, 1] to D16) inside `clip` (the viewport rectangle),
    // limited to the given rectangles when `rectCount` is not 0.
    void Clear(const RasterImage* target, RasterImage* depth, uint32_t flags, const Rect* rects,
               uint32_t rectCount, uint32_t color, float z, const Rect& clip);

  private:
    struct Queue;
    Path path_ = Path::kFast;
    int threads_ = 1;
    bool dropOverwritten_ = false;
    uint64_t dropped_ = 0;
    std::unique_ptr<Queue> queue_;
};

}  // namespace plat::gpu
