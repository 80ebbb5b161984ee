#include "platform/gpu/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gpu/RasterPixel.h"
#include "platform/gpu/RasterReference.h"
#include "platform/gpu/RasterSetup.h"
#include "platform/gpu/RasterSpans.h"

namespace plat::gpu {

using raster::kStages;
using raster::Pipeline;
using raster::ScreenVertex;

namespace {

// Where each element of a vertex lies in the flexible vertex format.
struct Layout {
    bool pretransformed = false;
    int diffuse = -1;  // byte offset, -1 when absent (white)
    int tex[8] = {};
    int texFloats[8] = {};
    int texCount = 0;
    uint32_t size = 0;
};

bool DecodeLayout(uint32_t fvf, Layout* out) {
    Layout l;
    uint32_t off = 0;
    switch (fvf & kFvfPositionMask) {
        case kFvfXyz:
            off = 12;
            break;
        case kFvfXyzRhw:
            l.pretransformed = true;
            off = 16;
            break;
        case 0x006:  // position with 1..5 blend weights: the weights are skipped
        case 0x008:
        case 0x00A:
        case 0x00C:
        case 0x00E:
            off = 12 + 4 * (((fvf & kFvfPositionMask) - 0x004) / 2);
            break;
        case 0x4002:  // position with w: w is not read
            off = 16;
            break;
        default:
            return false;
    }
    if (fvf & kFvfNormal) off += 12;
    if (fvf & kFvfPSize) off += 4;
    if (fvf & kFvfDiffuse) {
        l.diffuse = static_cast<int>(off);
        off += 4;
    }
    if (fvf & kFvfSpecular) off += 4;
    l.texCount = static_cast<int>(std::min<uint32_t>((fvf & kFvfTexCountMask) >> kFvfTexCountShift, 8));
    for (int i = 0; i < l.texCount; ++i) {
        static constexpr int kFloats[4] = {2, 3, 4, 1};
        l.tex[i] = static_cast<int>(off);
        l.texFloats[i] = kFloats[(fvf >> (16 + 2 * i)) & 3];
        off += 4 * l.texFloats[i];
    }
    l.size = off;
    *out = l;
    return true;
}

// A vertex before the perspective division.
struct ClipVertex {
    float x, y, z, w;
    float color[4];
    float uv[kStages][2];
};

float ReadFloat(const uint8_t* p) {
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

// Where each stage finds its texture coordinates in a vertex: a byte offset, or -1 for (0, 0).
struct StageCoords {
    int offset[kStages];
    bool hasV[kStages];
};

StageCoords CoordsOfStages(const Layout& l, const RasterState& st) {
    StageCoords c;
    for (int s = 0; s < kStages; ++s) {
        const uint32_t set = st.stageStates[s][kTssTexCoordIndex] & 0xFFFF;
        const bool present = set < static_cast<uint32_t>(l.texCount);
        c.offset[s] = present ? l.tex[set] : -1;
        c.hasV[s] = present && l.texFloats[set] > 1;
    }
    return c;
}

void FetchCommon(const Layout& l, const StageCoords& sc, const uint8_t* v, float color[4],
                 float uv[kStages][2]) {
    uint32_t argb = 0xFFFFFFFF;
    if (l.diffuse >= 0) std::memcpy(&argb, v + l.diffuse, 4);
    color[0] = float(argb & 0xFF);
    color[1] = float((argb >> 8) & 0xFF);
    color[2] = float((argb >> 16) & 0xFF);
    color[3] = float(argb >> 24);
    for (int s = 0; s < kStages; ++s) {
        uv[s][0] = sc.offset[s] >= 0 ? ReadFloat(v + sc.offset[s]) : 0.0f;
        uv[s][1] = sc.hasV[s] ? ReadFloat(v + sc.offset[s] + 4) : 0.0f;
    }
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] =
                a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    return r;
}

// Clip-space planes: the distance of a vertex from each, positive inside.
constexpr int kPlaneCount = 7;
constexpr float kClipGuard = 8.0f;  // x and y within 8 w keep the projection inside the guard band

float PlaneDistance(int plane, const ClipVertex& v) {
    switch (plane) {
        case 0:
            return v.w - 1e-6f;
        case 1:
            return v.z;
        case 2:
            return v.w - v.z;
        case 3:
            return kClipGuard * v.w - v.x;
        case 4:
            return kClipGuard * v.w + v.x;
        case 5:
            return kClipGuard * v.w - v.y;
        default:
            return kClipGuard * v.w + v.y;
    }
}

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    ClipVertex r;
    const float* pa = &a.x;
    const float* pb = &b.x;
    float* pr = &r.x;
    for (size_t i = 0; i < sizeof(ClipVertex) / sizeof(float); ++i) pr[i] = pa[i] + (pb[i] - pa[i]) * t;
    return r;
}

// Sutherland-Hodgman against the planes a vertex of the polygon is outside of; at most 3 + 7
// vertices come out.
int ClipPolygon(ClipVertex* poly, int n, ClipVertex* scratch) {
    for (int plane = 0; plane < kPlaneCount && n > 0; ++plane) {
        bool allInside = true;
        for (int i = 0; i < n; ++i) allInside &= PlaneDistance(plane, poly[i]) >= 0;
        if (allInside) continue;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const ClipVertex& a = poly[i];
            const ClipVertex& b = poly[(i + 1) % n];
            float da = PlaneDistance(plane, a), db = PlaneDistance(plane, b);
            if (da >= 0) scratch[m++] = a;
            if ((da >= 0) != (db >= 0)) scratch[m++] = Lerp(a, b, da / (da - db));
        }
        n = m;
        std::copy(scratch, scratch + n, poly);
    }
    return n;
}

ScreenVertex Project(const ClipVertex& c, const Viewport& vp) {
    ScreenVertex s;
    float rhw = 1.0f / c.w;
    s.x = float(vp.x) + (c.x * rhw + 1.0f) * float(vp.width) * 0.5f;
    s.y = float(vp.y) + (1.0f - c.y * rhw) * float(vp.height) * 0.5f;
    s.z = vp.minZ + c.z * rhw * (vp.maxZ - vp.minZ);
    s.rhw = rhw;
    std::memcpy(s.color, c.color, sizeof s.color);
    std::memcpy(s.uv, c.uv, sizeof s.uv);
    return s;
}

bool InsideGuard(const ScreenVertex& v) {
    constexpr float g = raster::kGuardBand - 1.0f;
    return std::fabs(v.x) <= g && std::fabs(v.y) <= g;
}

// Screen-space clip of a polygon to the guard band, for pre-transformed vertices far off screen.
// Texture coordinates go through u * rhw so that the cut keeps the perspective.
int ClipToGuardBand(ScreenVertex* poly, int n, ScreenVertex* scratch) {
    constexpr float g = raster::kGuardBand - 1.0f;
    for (int i = 0; i < n; ++i)
        if (!(std::isfinite(poly[i].x) && std::isfinite(poly[i].y) && std::isfinite(poly[i].rhw))) return 0;
    for (int plane = 0; plane < 4 && n > 0; ++plane) {
        auto dist = [plane](const ScreenVertex& v) {
            switch (plane) {
                case 0:
                    return g + v.x;
                case 1:
                    return g - v.x;
                case 2:
                    return g + v.y;
                default:
                    return g - v.y;
            }
        };
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const ScreenVertex& a = poly[i];
            const ScreenVertex& b = poly[(i + 1) % n];
            float da = dist(a), db = dist(b);
            if (da >= 0) scratch[m++] = a;
            if ((da >= 0) != (db >= 0)) {
                float t = da / (da - db);
                ScreenVertex r;
                auto lerp = [t](float x, float y) { return x + (y - x) * t; };
                r.x = lerp(a.x, b.x);
                r.y = lerp(a.y, b.y);
                r.z = lerp(a.z, b.z);
                r.rhw = lerp(a.rhw, b.rhw);
                for (int c = 0; c < 4; ++c) r.color[c] = lerp(a.color[c], b.color[c]);
                for (int s = 0; s < kStages; ++s)
                    for (int k = 0; k < 2; ++k)
                        r.uv[s][k] = r.rhw != 0 ? lerp(a.uv[s][k] * a.rhw, b.uv[s][k] * b.rhw) / r.rhw : 0.0f;
                scratch[m++] = r;
            }
        }
        n = m;
        std::copy(scratch, scratch + n, poly);
    }
    return n;
}

// Everything one draw call needs while it walks its primitives.
class DrawContext {
  public:
    DrawContext(const RasterState& st, const Pipeline& p, const Layout& l, const DrawCall& call,
                bool reference)
        : st_(st),
          p_(p),
          layout_(l),
          coords_(CoordsOfStages(l, st)),
          call_(call),
          reference_(reference),
          spans_(p) {
        if (!l.pretransformed) wvp_ = Multiply(Multiply(st.world, st.view), st.projection);
    }

    // The vertex number of the k-th element of the draw, or -1 when it lies outside the stream.
    int64_t VertexIndex(uint32_t k) const {
        int64_t idx = k;
        if (call_.indices) {
            uint64_t at = uint64_t(call_.startIndex) + k;
            if (call_.indexCount != 0xFFFFFFFFu && at >= call_.indexCount) return -1;
            if (call_.indices32) {
                uint32_t v;
                std::memcpy(&v, static_cast<const uint8_t*>(call_.indices) + at * 4, 4);
                idx = v;
            } else {
                uint16_t v;
                std::memcpy(&v, static_cast<const uint8_t*>(call_.indices) + at * 2, 2);
                idx = v;
            }
        }
        idx += call_.baseVertex;
        return (idx < 0 || idx >= int64_t(call_.vertexCount)) ? -1 : idx;
    }

    const uint8_t* VertexData(int64_t idx) const { return call_.vertices + idx * int64_t(call_.stride); }

    ClipVertex FetchClip(const uint8_t* v) const {
        ClipVertex c;
        float x = ReadFloat(v), y = ReadFloat(v + 4), z = ReadFloat(v + 8);
        const auto& m = wvp_.m;
        c.x = x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0];
        c.y = x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1];
        c.z = x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2];
        c.w = x * m[0][3] + y * m[1][3] + z * m[2][3] + m[3][3];
        FetchCommon(layout_, coords_, v, c.color, c.uv);
        return c;
    }

    ScreenVertex FetchScreen(const uint8_t* v) const {
        ScreenVertex s;
        s.x = ReadFloat(v);
        s.y = ReadFloat(v + 4);
        s.z = ReadFloat(v + 8);
        s.rhw = ReadFloat(v + 12);
        FetchCommon(layout_, coords_, v, s.color, s.uv);
        return s;
    }

    // Two triangles of a list that make one upright sprite rectangle: (TL, TR, BR), (BR, BL, TL),
    // the shared corners identical, the corners' attributes consistent along the rows and columns
    // (u by column, v by row, one colour, depth and rhw). Both halves then get the same planes, to
    // the bit: every gradient term that differs between them is a product with an exact zero and
    // the constant terms are taken at the shared top-left corner. The fast path sets up one half
    // and draws the rectangle. False (nothing drawn) for anything else.
    bool Quad(int64_t i0, int64_t i1, int64_t i2, int64_t i3, int64_t i4, int64_t i5) {
        if (reference_ || !layout_.pretransformed || i0 < 0 || i1 < 0 || i2 < 0 || i3 < 0 || i4 < 0 || i5 < 0)
            return false;
        // Positions first: most pairs that are no rectangle fail here.
        const uint8_t* d[6] = {VertexData(i0), VertexData(i1), VertexData(i2),
                               VertexData(i3), VertexData(i4), VertexData(i5)};
        if (std::memcmp(d[0], d[5], 8) != 0 || std::memcmp(d[2], d[3], 8) != 0 ||
            ReadFloat(d[0] + 4) != ReadFloat(d[1] + 4) || ReadFloat(d[1]) != ReadFloat(d[2]) ||
            ReadFloat(d[4] + 4) != ReadFloat(d[2] + 4) || ReadFloat(d[4]) != ReadFloat(d[0]))
            return false;
        const ScreenVertex tl = FetchScreen(VertexData(i0)), tr = FetchScreen(VertexData(i1)),
                           br = FetchScreen(VertexData(i2));
        const ScreenVertex br2 = FetchScreen(VertexData(i3)), bl = FetchScreen(VertexData(i4)),
                           tl2 = FetchScreen(VertexData(i5));
        if (std::memcmp(&tl, &tl2, sizeof tl) != 0 || std::memcmp(&br, &br2, sizeof br) != 0) return false;
        if (!(tl.y == tr.y && tr.x == br.x && bl.y == br.y && bl.x == tl.x && tl.x < tr.x && tl.y < bl.y))
            return false;
        if (!InsideGuard(tl) || !InsideGuard(br)) return false;
        for (const ScreenVertex* c : {&tr, &br, &bl})
            if (std::memcmp(c->color, tl.color, sizeof tl.color) != 0 || c->z != tl.z || c->rhw != tl.rhw)
                return false;
        for (int s = 0; s < p_.stageCount; ++s) {
            if (!p_.stages[s].sampled || !p_.samplers[s].image) continue;
            if (tl.uv[s][0] != bl.uv[s][0] || tr.uv[s][0] != br.uv[s][0] || tl.uv[s][1] != tr.uv[s][1] ||
                bl.uv[s][1] != br.uv[s][1])
                return false;
        }
        Flush();
        raster::Triangle& t = slots_[heldSlot_];
        if (raster::SetupTriangle(p_, tl, tr, br, &t)) {
            raster::MakeRectangle(p_, t);
            spans_.Draw(t);
        }
        return true;
    }

    void Triangle(int64_t i0, int64_t i1, int64_t i2) {
        if (i0 < 0 || i1 < 0 || i2 < 0) return;
        ScreenVertex poly[16], scratch[16];
        int n = 3;
        if (layout_.pretransformed) {
            poly[0] = FetchScreen(VertexData(i0));
            poly[1] = FetchScreen(VertexData(i1));
            poly[2] = FetchScreen(VertexData(i2));
        } else {
            ClipVertex cp[16], cs[16];
            cp[0] = FetchClip(VertexData(i0));
            cp[1] = FetchClip(VertexData(i1));
            cp[2] = FetchClip(VertexData(i2));
            n = ClipPolygon(cp, 3, cs);
            for (int i = 0; i < n; ++i) poly[i] = Project(cp[i], st_.viewport);
        }
        bool inside = true;
        for (int i = 0; i < n; ++i) inside &= InsideGuard(poly[i]);
        if (!inside) n = ClipToGuardBand(poly, n, scratch);
        for (int i = 1; i + 1 < n; ++i) Rasterize(poly[0], poly[i], poly[i + 1]);
    }

    void Line(int64_t i0, int64_t i1) {
        if (i0 < 0 || i1 < 0) return;
        ScreenVertex a, b;
        if (layout_.pretransformed) {
            a = FetchScreen(VertexData(i0));
            b = FetchScreen(VertexData(i1));
        } else {
            ClipVertex ca = FetchClip(VertexData(i0)), cb = FetchClip(VertexData(i1));
            float t0 = 0, t1 = 1;
            for (int plane = 0; plane < kPlaneCount; ++plane) {
                float da = PlaneDistance(plane, ca), db = PlaneDistance(plane, cb);
                if (da < 0 && db < 0) return;
                if (da < 0) t0 = std::max(t0, da / (da - db));
                if (db < 0) t1 = std::min(t1, da / (da - db));
            }
            if (t0 > t1) return;
            a = Project(Lerp(ca, cb, t0), st_.viewport);
            b = Project(Lerp(ca, cb, t1), st_.viewport);
        }
        raster::DrawLine(p_, a, b);
    }

    void Point(int64_t i0) {
        if (i0 < 0) return;
        if (layout_.pretransformed) {
            raster::DrawPoint(p_, FetchScreen(VertexData(i0)));
            return;
        }
        ClipVertex c = FetchClip(VertexData(i0));
        for (int plane = 0; plane < kPlaneCount; ++plane)
            if (PlaneDistance(plane, c) < 0) return;
        raster::DrawPoint(p_, Project(c, st_.viewport));
    }

  private:
    void Rasterize(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
        // The fast path holds one triangle back to see whether the next completes a rectangle;
        // two slots take turns so that no triangle is copied.
        raster::Triangle& t = slots_[held_ ? 1 - heldSlot_ : heldSlot_];
        if (!raster::SetupTriangle(p_, a, b, c, &t)) return;
        if (reference_) {
            raster::DrawTriangleReference(p_, t);
            return;
        }
        if (held_) {
            raster::Triangle& first = slots_[heldSlot_];
            if (raster::MergeRectangle(p_, first, t)) {
                held_ = false;
                spans_.Draw(first);
                return;
            }
            spans_.Draw(first);
            heldSlot_ = 1 - heldSlot_;
            return;
        }
        held_ = true;
    }

  public:
    void Flush() {
        if (held_) spans_.Draw(slots_[heldSlot_]);
        held_ = false;
    }

  private:
    const RasterState& st_;
    const Pipeline& p_;
    const Layout& layout_;
    const StageCoords coords_;
    const DrawCall& call_;
    bool reference_;
    raster::SpanRenderer spans_;
    Matrix wvp_{};
    raster::Triangle slots_[2];
    int heldSlot_ = 0;
    bool held_ = false;
};

}  // namespace

Rasterizer::Rasterizer() = default;
Rasterizer::~Rasterizer() = default;

void Rasterizer::Draw(const RasterState& state, const RasterImage& target, RasterImage* depth,
                      const DrawCall& call) {
    Pipeline p;
    if (!raster::DecodePipeline(state, target, depth, &p)) return;
    Layout layout;
    if (!DecodeLayout(call.fvf, &layout) || call.stride < layout.size || !call.vertices) return;
    DrawContext ctx(state, p, layout, call, path_ == Path::kReference);
    const uint32_t n = call.primitiveCount;
    switch (call.type) {
        case kPtTriangleList:
            for (uint32_t i = 0; i < n; ++i) {
                if (i + 1 < n && ctx.Quad(ctx.VertexIndex(3 * i), ctx.VertexIndex(3 * i + 1),
                                          ctx.VertexIndex(3 * i + 2), ctx.VertexIndex(3 * i + 3),
                                          ctx.VertexIndex(3 * i + 4), ctx.VertexIndex(3 * i + 5))) {
                    ++i;
                    continue;
                }
                ctx.Triangle(ctx.VertexIndex(3 * i), ctx.VertexIndex(3 * i + 1), ctx.VertexIndex(3 * i + 2));
            }
            break;
        case kPtTriangleStrip:
            // Every second triangle of a strip is turned round so that all keep the winding.
            for (uint32_t i = 0; i < n; ++i) {
                if (i & 1) {
                    ctx.Triangle(ctx.VertexIndex(i + 1), ctx.VertexIndex(i), ctx.VertexIndex(i + 2));
                } else {
                    ctx.Triangle(ctx.VertexIndex(i), ctx.VertexIndex(i + 1), ctx.VertexIndex(i + 2));
                }
            }
            break;
        case kPtTriangleFan:
            for (uint32_t i = 0; i < n; ++i)
                ctx.Triangle(ctx.VertexIndex(0), ctx.VertexIndex(i + 1), ctx.VertexIndex(i + 2));
            break;
        case kPtLineList:
            for (uint32_t i = 0; i < n; ++i) ctx.Line(ctx.VertexIndex(2 * i), ctx.VertexIndex(2 * i + 1));
            break;
        case kPtLineStrip:
            for (uint32_t i = 0; i < n; ++i) ctx.Line(ctx.VertexIndex(i), ctx.VertexIndex(i + 1));
            break;
        case kPtPointList:
            for (uint32_t i = 0; i < n; ++i) ctx.Point(ctx.VertexIndex(i));
            break;
        default:
            break;
    }
    ctx.Flush();
}

void Rasterizer::Clear(const RasterImage* target, RasterImage* depth, uint32_t flags, const Rect* rects,
                       uint32_t rectCount, uint32_t color, float z, const Rect& clip) {
    // Rows aligned to the pixel size, as for drawing.
    auto aligned = [](const RasterImage* img, uintptr_t size) {
        return ((reinterpret_cast<uintptr_t>(img->bits) | static_cast<uintptr_t>(img->pitch)) & (size - 1)) ==
               0;
    };
    const bool clearTarget = (flags & kClearTarget) && target && target->bits &&
                             raster::IsTargetFormat(target->format) &&
                             aligned(target, static_cast<uintptr_t>(raster::BytesPerPixel(target->format)));
    const bool clearDepth = (flags & kClearZBuffer) && depth && depth->bits &&
                            raster::IsDepthFormat(depth->format) && aligned(depth, 2);
    if (!clearTarget && !clearDepth) return;
    const uint32_t pixel = clearTarget ? raster::ConvertClearColor(target->format, color) : 0;
    float zc = std::clamp(z, 0.0f, 1.0f);
    if (!(zc == zc)) zc = 0.0f;
    const uint16_t z16 = static_cast<uint16_t>(std::lrint(double(zc) * 65535.0));
    const uint32_t count = (rects && rectCount) ? rectCount : 1;
    for (uint32_t i = 0; i < count; ++i) {
        Rect r = (rects && rectCount) ? rects[i] : clip;
        r.left = std::max(r.left, clip.left);
        r.top = std::max(r.top, clip.top);
        r.right = std::min(r.right, clip.right);
        r.bottom = std::min(r.bottom, clip.bottom);
        if (clearTarget) {
            int x0 = std::max(r.left, 0), y0 = std::max(r.top, 0);
            int x1 = std::min(r.right, target->width), y1 = std::min(r.bottom, target->height);
            const int bpp = raster::BytesPerPixel(target->format);
            for (int y = y0; y < y1 && x0 < x1; ++y) {
                uint8_t* row = target->bits + static_cast<intptr_t>(y) * target->pitch;
                if (bpp == 4) {
                    uint32_t* d = reinterpret_cast<uint32_t*>(row) + x0;
                    std::fill(d, d + (x1 - x0), pixel);
                } else {
                    uint16_t* d = reinterpret_cast<uint16_t*>(row) + x0;
                    std::fill(d, d + (x1 - x0), static_cast<uint16_t>(pixel));
                }
            }
        }
        if (clearDepth) {
            int x0 = std::max(r.left, 0), y0 = std::max(r.top, 0);
            int x1 = std::min(r.right, depth->width), y1 = std::min(r.bottom, depth->height);
            for (int y = y0; y < y1 && x0 < x1; ++y) {
                uint16_t* d =
                    reinterpret_cast<uint16_t*>(depth->bits + static_cast<intptr_t>(y) * depth->pitch) + x0;
                std::fill(d, d + (x1 - x0), z16);
            }
        }
    }
}

}  // namespace plat::gpu
