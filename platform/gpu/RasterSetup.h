// What every path of the rasterizer shares: the draw's state decoded into a pipeline description,
// screen-space vertices, and the set-up triangle (snapped edges, integer attribute planes) from
// which each pixel's coverage and inputs follow exactly.
#pragma once

#include <cstdint>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu::raster {

constexpr int kStages = 4;  // texture stages the engine drives

// Screen coordinates snap to 1/256 pixel; vertices beyond this band are clipped away first.
constexpr int kSubPixelBits = 8;
constexpr float kGuardBand = 16384.0f;

struct Sampler {
    const RasterImage* image = nullptr;  // null: samples transparent black
    uint32_t addressU = kTaddressWrap, addressV = kTaddressWrap;
    uint32_t minFilter = kTexfPoint, magFilter = kTexfPoint;  // kTexfPoint or kTexfLinear
    uint32_t border = 0;
};

struct Stage {
    uint32_t colorOp, colorArg1, colorArg2, alphaOp, alphaArg1, alphaArg2;
    bool sampled;  // an argument of an enabled operation reads the texture
};

struct Pipeline {
    int stageCount = 0;  // stages before the first whose colour operation is disable
    Stage stages[kStages];
    Sampler samplers[kStages];
    uint32_t textureFactor = 0xFFFFFFFF;
    bool zTest = false, zWrite = false;
    uint32_t zFunc = kCmpLessEqual;
    bool alphaTest = false;
    uint32_t alphaFunc = kCmpAlways, alphaRef = 0;
    bool blend = false;
    uint32_t srcBlend = kBlendOne, dstBlend = kBlendZero, blendOp = kBlendOpAdd, blendFactor = 0xFFFFFFFF;
    uint32_t writeMask = 15;
    uint32_t cull = kCullNone;
    bool flat = false;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // pixels [x0, x1) x [y0, y1)
    const RasterImage* target = nullptr;
    RasterImage* depth = nullptr;  // null unless the draw tests or writes depth
};

// False when nothing can be drawn (unsupported target, empty clip rectangle).
bool DecodePipeline(const RasterState& state, const RasterImage& target, RasterImage* depth, Pipeline* out);

// A vertex after transformation: pixel position, depth 0..1, reciprocal w, colour channels 0..255
// (b, g, r, a) and the texture coordinates each stage reads.
struct ScreenVertex {
    float x, y, z, rhw;
    float color[4];
    float uv[kStages][2];
};

// value(px, py) = a * px + b * py + c at the pixel centre (px, py).
struct Plane {
    int64_t a, b, c;
    int64_t At(int64_t px, int64_t py) const { return a * px + b * py + c; }
};

struct FloatPlane {
    double a, b, c;
    double At(int px, int py) const { return (a * px + b * py) + c; }
};

struct Triangle {
    int64_t x[3], y[3];      // snapped positions, clockwise on screen (y down)
    int64_t dx[3], dy[3];    // edge i runs from vertex i to vertex i + 1
    int64_t bias[3];         // 0 for a top or left edge (its pixels belong to the triangle), else 1
    int bx0, by0, bx1, by1;  // pixel bounding box inside the clip rectangle, [x0, x1) x [y0, y1)
    Plane color[4];          // b, g, r, a: channel = clamp(value >> 16, 0, 255)
    Plane z;                 // D16 = clamp(value >> 15, 0, 65535)
    bool perspective;        // the reciprocal w differ: texture coordinates divide per pixel
    Plane tex[kStages][2];   // affine texel position << 16 (less half a texel when filtering)
    FloatPlane q, tq[kStages][2];
    uint32_t filter[kStages];  // kTexfPoint or kTexfLinear for this triangle's size on screen
    bool rect;                 // covers its whole bounding box (two halves of a rectangle merged)

    int64_t Edge(int i, int64_t px, int64_t py) const {
        return dx[i] * ((py << kSubPixelBits) - y[i]) - dy[i] * ((px << kSubPixelBits) - x[i]);
    }
    bool Inside(int px, int py) const {
        return Edge(0, px, py) >= bias[0] && Edge(1, px, py) >= bias[1] && Edge(2, px, py) >= bias[2];
    }
    // Texel position of stage s at a pixel, in texels << 16 (already less half a texel when the
    // stage filters linearly).
    void TexelAt(int s, int px, int py, int64_t* u, int64_t* v) const;
};

// False when the triangle is culled, degenerate or covers no pixel of the clip rectangle.
bool SetupTriangle(const Pipeline& p, const ScreenVertex& v0, const ScreenVertex& v1, const ScreenVertex& v2,
                   Triangle* out);

// When `a` and `b` are the two halves of one axis-aligned rectangle, split along a diagonal, with
// the same attribute planes, `a` becomes the rectangle: exactly the pixels of both triangles, each
// with the same inputs. False otherwise, `a` unchanged (they are then drawn one by one).
bool MergeRectangle(const Pipeline& p, Triangle& a, const Triangle& b);

// Turns the top-right half (top-left, top-right, bottom-right corners) of an upright rectangle into
// the whole rectangle. Only for a rectangle whose other half has the same planes, which the caller
// knows from the corners (see DrawContext::Quad); MergeRectangle checks it instead.
void MakeRectangle(const Pipeline& p, Triangle& t);

}  // namespace plat::gpu::raster
