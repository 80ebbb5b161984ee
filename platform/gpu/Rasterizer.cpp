#include "platform/gpu/Rasterizer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gpu/RasterPixel.h"
#include "platform/gpu/RasterReference.h"
#include "platform/gpu/RasterSetup.h"
#include "platform/gpu/RasterSpans.h"
#include "platform/gpu/RasterWorkers.h"

namespace plat::gpu {

using raster::kStages;
using raster::Pipeline;
using raster::ScreenVertex;

namespace {

// Where each element of a vertex lies in the flexible vertex format.
struct Layout {
    bool pretransformed = false;
    bool hasW = false;  // the position carries its own w (a vertex program's clip-space result)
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
        case 0x4002:  // position with w
            l.hasW = true;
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

// The vertex number of the k-th element of a draw, or -1 when it lies outside the stream.
int64_t ElementVertex(const DrawCall& call, uint32_t k) {
    int64_t idx = k;
    if (call.indices) {
        uint64_t at = uint64_t(call.startIndex) + k;
        if (call.indexCount != 0xFFFFFFFFu && at >= call.indexCount) return -1;
        if (call.indices32) {
            uint32_t v;
            std::memcpy(&v, static_cast<const uint8_t*>(call.indices) + at * 4, 4);
            idx = v;
        } else {
            uint16_t v;
            std::memcpy(&v, static_cast<const uint8_t*>(call.indices) + at * 2, 2);
            idx = v;
        }
    }
    idx += call.baseVertex;
    return (idx < 0 || idx >= int64_t(call.vertexCount)) ? -1 : idx;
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
    int64_t VertexIndex(uint32_t k) const { return ElementVertex(call_, k); }

    // True when a band's rows are drawn and the pre-transformed triangle lies wholly above or
    // below them: its snapped corners then cover no pixel centre of the band, so skipping it
    // changes nothing (setup would turn it away, at a higher price).
    bool MissesRows(int64_t i0, int64_t i1, int64_t i2) const {
        if (!bandRows_ || !layout_.pretransformed || i0 < 0 || i1 < 0 || i2 < 0) return false;
        const float y0 = ReadFloat(VertexData(i0) + 4), y1 = ReadFloat(VertexData(i1) + 4),
                    y2 = ReadFloat(VertexData(i2) + 4);
        const float above = float(p_.clipY0) - 1.0f, below = float(p_.clipY1) + 1.0f;
        return (y0 < above && y1 < above && y2 < above) || (y0 > below && y1 > below && y2 > below);
    }
    void SetBandRows(bool band) { bandRows_ = band; }

    const uint8_t* VertexData(int64_t idx) const { return call_.vertices + idx * int64_t(call_.stride); }

    ClipVertex FetchClip(const uint8_t* v) const {
        ClipVertex c;
        float x = ReadFloat(v), y = ReadFloat(v + 4), z = ReadFloat(v + 8);
        const float w = layout_.hasW ? ReadFloat(v + 12) : 1.0f;
        const auto& m = wvp_.m;
        c.x = x * m[0][0] + y * m[1][0] + z * m[2][0] + w * m[3][0];
        c.y = x * m[0][1] + y * m[1][1] + z * m[2][1] + w * m[3][1];
        c.z = x * m[0][2] + y * m[1][2] + z * m[2][2] + w * m[3][2];
        c.w = x * m[0][3] + y * m[1][3] + z * m[2][3] + w * m[3][3];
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
    bool bandRows_ = false;
};

// Draws the rows [rowBegin, rowEnd) of a call; `band` when that is less than the whole target.
void DrawRows(bool reference, const RasterState& state, const RasterImage& target, RasterImage* depth,
              const DrawCall& call, int rowBegin, int rowEnd, bool band) {
    Pipeline p;
    if (!raster::DecodePipeline(state, target, depth, &p)) return;
    p.clipY0 = std::max(p.clipY0, rowBegin);
    p.clipY1 = std::min(p.clipY1, rowEnd);
    if (p.clipY0 >= p.clipY1) return;
    Layout layout;
    if (!DecodeLayout(call.fvf, &layout) || call.stride < layout.size || !call.vertices) return;
    DrawContext ctx(state, p, layout, call, reference);
    ctx.SetBandRows(band);
    const uint32_t n = call.primitiveCount;
    auto triangle = [&ctx](int64_t a, int64_t b, int64_t c) {
        if (!ctx.MissesRows(a, b, c)) ctx.Triangle(a, b, c);
    };
    switch (call.type) {
        case kPtTriangleList:
            for (uint32_t i = 0; i < n; ++i) {
                const int64_t a = ctx.VertexIndex(3 * i), b = ctx.VertexIndex(3 * i + 1),
                              c = ctx.VertexIndex(3 * i + 2);
                if (i + 1 < n) {
                    const int64_t d = ctx.VertexIndex(3 * i + 3), e = ctx.VertexIndex(3 * i + 4),
                                  f = ctx.VertexIndex(3 * i + 5);
                    if (ctx.MissesRows(a, b, c) && ctx.MissesRows(d, e, f)) {
                        ++i;
                        continue;
                    }
                    if (ctx.Quad(a, b, c, d, e, f)) {
                        ++i;
                        continue;
                    }
                }
                triangle(a, b, c);
            }
            break;
        case kPtTriangleStrip:
            // Every second triangle of a strip is turned round so that all keep the winding.
            for (uint32_t i = 0; i < n; ++i) {
                if (i & 1) {
                    triangle(ctx.VertexIndex(i + 1), ctx.VertexIndex(i), ctx.VertexIndex(i + 2));
                } else {
                    triangle(ctx.VertexIndex(i), ctx.VertexIndex(i + 1), ctx.VertexIndex(i + 2));
                }
            }
            break;
        case kPtTriangleFan:
            for (uint32_t i = 0; i < n; ++i)
                triangle(ctx.VertexIndex(0), ctx.VertexIndex(i + 1), ctx.VertexIndex(i + 2));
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

// Clears the rows [rowBegin, rowEnd) of what Rasterizer::Clear clears.
// These files build with -O2 in every configuration, where GCC leaves a fill loop one pixel a
// store: sixteen bytes a store instead (a clear is a frame's largest write).
template <class T>
void FillPixels(T* d, size_t n, T value) {
    static_assert(sizeof(T) == 2 || sizeof(T) == 4);
#if defined(__SSE2__)
    constexpr size_t kPer = 16 / sizeof(T);
    const __m128i v = sizeof(T) == 4 ? _mm_set1_epi32(static_cast<int32_t>(value))
                                     : _mm_set1_epi16(static_cast<int16_t>(value));
    size_t i = 0;
    for (; i + 4 * kPer <= n; i += 4 * kPer) {
        __m128i* q = reinterpret_cast<__m128i*>(d + i);
        _mm_storeu_si128(q, v);
        _mm_storeu_si128(q + 1, v);
        _mm_storeu_si128(q + 2, v);
        _mm_storeu_si128(q + 3, v);
    }
    for (; i + kPer <= n; i += kPer) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
    for (; i < n; ++i) d[i] = value;
#else
    std::fill_n(d, n, value);
#endif
}

// Rows aligned to the pixel size, as for drawing.
bool RowsAligned(const RasterImage* img, uintptr_t size) {
    return ((reinterpret_cast<uintptr_t>(img->bits) | static_cast<uintptr_t>(img->pitch)) & (size - 1)) == 0;
}

// Whether a clear with these flags writes the target, the depth buffer.
bool ClearsTarget(const RasterImage* target, uint32_t flags) {
    return (flags & kClearTarget) && target && target->bits && raster::IsTargetFormat(target->format) &&
           RowsAligned(target, static_cast<uintptr_t>(raster::BytesPerPixel(target->format)));
}

bool ClearsDepth(const RasterImage* depth, uint32_t flags) {
    return (flags & kClearZBuffer) && depth && depth->bits && raster::IsDepthFormat(depth->format) &&
           RowsAligned(depth, 2);
}

bool SameImage(const RasterImage& a, const RasterImage& b) {
    return a.bits == b.bits && a.format == b.format && a.width == b.width && a.height == b.height &&
           a.pitch == b.pitch;
}

void ClearRows(const RasterImage* target, RasterImage* depth, uint32_t flags, const Rect* rects,
               uint32_t rectCount, uint32_t color, float z, const Rect& clip, int rowBegin, int rowEnd) {
    const bool clearTarget = ClearsTarget(target, flags);
    const bool clearDepth = ClearsDepth(depth, flags);
    if (!clearTarget && !clearDepth) return;
    const uint32_t pixel = clearTarget ? raster::ConvertClearColor(target->format, color) : 0;
    float zc = std::clamp(z, 0.0f, 1.0f);
    if (!(zc == zc)) zc = 0.0f;
    const uint16_t z16 = static_cast<uint16_t>(std::lrint(double(zc) * 65535.0));
    const uint32_t count = (rects && rectCount) ? rectCount : 1;
    for (uint32_t i = 0; i < count; ++i) {
        Rect r = (rects && rectCount) ? rects[i] : clip;
        r.left = std::max(r.left, clip.left);
        r.top = std::max({r.top, clip.top, rowBegin});
        r.right = std::min(r.right, clip.right);
        r.bottom = std::min({r.bottom, clip.bottom, rowEnd});
        if (clearTarget) {
            int x0 = std::max(r.left, 0), y0 = std::max(r.top, 0);
            int x1 = std::min(r.right, target->width), y1 = std::min(r.bottom, target->height);
            const int bpp = raster::BytesPerPixel(target->format);
            // Whole rows of a target without padding are one block.
            if (x0 == 0 && x1 == target->width && target->pitch == x1 * bpp && y0 < y1) {
                uint8_t* first = target->bits + static_cast<intptr_t>(y0) * target->pitch;
                const size_t pixels = static_cast<size_t>(y1 - y0) * static_cast<size_t>(x1);
                if (bpp == 4) {
                    FillPixels(reinterpret_cast<uint32_t*>(first), pixels, pixel);
                } else {
                    FillPixels(reinterpret_cast<uint16_t*>(first), pixels, static_cast<uint16_t>(pixel));
                }
                y1 = y0;
            }
            for (int y = y0; y < y1 && x0 < x1; ++y) {
                uint8_t* row = target->bits + static_cast<intptr_t>(y) * target->pitch;
                if (bpp == 4) {
                    uint32_t* d = reinterpret_cast<uint32_t*>(row) + x0;
                    FillPixels(d, static_cast<size_t>(x1 - x0), pixel);
                } else {
                    uint16_t* d = reinterpret_cast<uint16_t*>(row) + x0;
                    FillPixels(d, static_cast<size_t>(x1 - x0), static_cast<uint16_t>(pixel));
                }
            }
        }
        if (clearDepth) {
            int x0 = std::max(r.left, 0), y0 = std::max(r.top, 0);
            int x1 = std::min(r.right, depth->width), y1 = std::min(r.bottom, depth->height);
            for (int y = y0; y < y1 && x0 < x1; ++y) {
                uint16_t* d =
                    reinterpret_cast<uint16_t*>(depth->bits + static_cast<intptr_t>(y) * depth->pitch) + x0;
                FillPixels(d, static_cast<size_t>(x1 - x0), z16);
            }
        }
    }
}

// One recorded operation of a frame drawn in bands.
struct Op {
    bool clear = false;
    bool reference = false;  // drawn by the reference path
    uint32_t state = 0;  // index into Queue::states (draws)
    RasterImage target, depth;
    bool hasTarget = false, hasDepth = false;
    int rowBegin = 0, rowEnd = 0;  // rows it may touch
    // Draws: the call with its vertices and indices at these offsets of Queue::bytes.
    DrawCall call;
    size_t vertexAt = 0, indexAt = 0;
    // Clears.
    uint32_t flags = 0, rectAt = 0, rectCount = 0, color = 0;
    float z = 0;
    Rect clip{};
};

}  // namespace

struct Rasterizer::Queue {
    explicit Queue(int threads) : workers(threads) {}

    raster::RasterWorkers workers;
    std::vector<RasterState> states;
    std::vector<Op> ops;
    std::vector<uint8_t> bytes;  // copies of vertices and indices
    std::vector<Rect> rects;
    int rows = 0, bands = 0;  // of the run in progress
    size_t kept = 0;  // operations recorded when the last frame was kept, while they wait

    // False when the call draws nothing.
    bool RecordDraw(const RasterState& st, const RasterImage& target, RasterImage* depth, const DrawCall& call,
                    bool reference);
    void RecordClear(const RasterImage* target, RasterImage* depth, uint32_t flags, const Rect* rects,
                     uint32_t rectCount, uint32_t color, float z, const Rect& clip);
    void Run();
    static void Band(void* self, int band);
    // True when a clear of `target` and `depth` with these flags and no rectangles, inside `clip`,
    // writes every pixel that any recorded operation may write.
    bool OverwrittenBy(const RasterImage* target, const RasterImage* depth, uint32_t flags, const Rect& clip) const;
    // Forgets what is recorded; returns how many operations that was.
    size_t Discard();
};

bool Rasterizer::Queue::RecordDraw(const RasterState& st, const RasterImage& target, RasterImage* depth,
                                   const DrawCall& call, bool reference) {
    Layout layout;
    if (!DecodeLayout(call.fvf, &layout) || call.stride < layout.size || !call.vertices) return false;
    const uint64_t elements = VerticesFor(call.type, call.primitiveCount);
    if (elements == 0 || elements > 0xFFFFFFFFu) return false;
    // Only the vertices the elements name are kept, renumbered from the first of them.
    int64_t lo = INT64_MAX, hi = -1;
    for (uint32_t k = 0; k < elements; ++k) {
        const int64_t v = ElementVertex(call, k);
        if (v < 0) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (hi < 0) return false;
    const int64_t base = int64_t{call.baseVertex} - lo;
    if (base < INT32_MIN || base > INT32_MAX) return false;

    Op op;
    op.reference = reference;
    op.call = call;
    op.call.baseVertex = static_cast<int32_t>(base);
    op.call.vertexCount = static_cast<uint32_t>(hi - lo + 1);
    const size_t vertexBytes = static_cast<size_t>(hi - lo) * call.stride + layout.size;
    op.vertexAt = bytes.size();
    const uint8_t* from = call.vertices + static_cast<size_t>(lo) * call.stride;
    bytes.insert(bytes.end(), from, from + vertexBytes);
    if (call.indices) {
        const uint32_t size = call.indices32 ? 4 : 2;
        uint64_t count = elements;
        if (call.indexCount != 0xFFFFFFFFu)
            count = call.startIndex >= call.indexCount ? 0 : std::min<uint64_t>(count, call.indexCount - call.startIndex);
        op.indexAt = bytes.size();
        const uint8_t* first = static_cast<const uint8_t*>(call.indices) + uint64_t{call.startIndex} * size;
        bytes.insert(bytes.end(), first, first + count * size);
        op.call.startIndex = 0;
        op.call.indexCount = static_cast<uint32_t>(count);
    }
    // The rows it can reach: pre-transformed vertices tell, others may land anywhere.
    op.rowBegin = INT_MIN;
    op.rowEnd = INT_MAX;
    if (layout.pretransformed) {
        float top = INFINITY, bottom = -INFINITY;
        bool finite = true;
        for (int64_t v = 0; v <= hi - lo && finite; ++v) {
            const float y = ReadFloat(bytes.data() + op.vertexAt + static_cast<size_t>(v) * call.stride + 4);
            finite = std::isfinite(y);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        if (finite) {
            op.rowBegin = static_cast<int>(std::floor(std::clamp(top, -2.0f * raster::kGuardBand,
                                                                 2.0f * raster::kGuardBand))) - 1;
            op.rowEnd = static_cast<int>(std::ceil(std::clamp(bottom, -2.0f * raster::kGuardBand,
                                                             2.0f * raster::kGuardBand))) + 2;
        }
    }
    if (states.empty() || std::memcmp(&states.back(), &st, sizeof st) != 0) states.push_back(st);
    op.state = static_cast<uint32_t>(states.size() - 1);
    op.target = target;
    op.hasTarget = true;
    if (depth) {
        op.depth = *depth;
        op.hasDepth = true;
    }
    ops.push_back(op);
    return true;
}

void Rasterizer::Queue::RecordClear(const RasterImage* target, RasterImage* depth, uint32_t flags,
                                    const Rect* rs, uint32_t rectCount, uint32_t color, float z,
                                    const Rect& clip) {
    Op op;
    op.clear = true;
    if (target) {
        op.target = *target;
        op.hasTarget = true;
    }
    if (depth) {
        op.depth = *depth;
        op.hasDepth = true;
    }
    op.flags = flags;
    op.color = color;
    op.z = z;
    op.clip = clip;
    op.rowBegin = clip.top;
    op.rowEnd = clip.bottom;
    if (rs && rectCount) {
        op.rectAt = static_cast<uint32_t>(rects.size());
        op.rectCount = rectCount;
        rects.insert(rects.end(), rs, rs + rectCount);
    }
    ops.push_back(op);
}

bool Rasterizer::Queue::OverwrittenBy(const RasterImage* target, const RasterImage* depth, uint32_t flags,
                                      const Rect& clip) const {
    auto whole = [&clip](const RasterImage& img) {
        return clip.left <= 0 && clip.top <= 0 && clip.right >= img.width && clip.bottom >= img.height;
    };
    const bool targetCleared = ClearsTarget(target, flags) && whole(*target);
    const bool depthCleared = ClearsDepth(depth, flags) && whole(*depth);
    for (const Op& op : ops) {
        // What the operation may write: a draw its target and its depth buffer (whatever its states
        // say), a clear what its flags name.
        const bool writesTarget = op.clear ? ClearsTarget(op.hasTarget ? &op.target : nullptr, op.flags) : true;
        const bool writesDepth = op.clear ? ClearsDepth(op.hasDepth ? &op.depth : nullptr, op.flags) : op.hasDepth;
        if (writesTarget && !(targetCleared && SameImage(op.target, *target))) return false;
        if (writesDepth && !(depthCleared && SameImage(op.depth, *depth))) return false;
    }
    return true;
}

size_t Rasterizer::Queue::Discard() {
    const size_t count = ops.size();
    states.clear();
    ops.clear();
    bytes.clear();
    rects.clear();
    kept = 0;
    return count;
}

void Rasterizer::Queue::Band(void* self, int band) {
    Queue& q = *static_cast<Queue*>(self);
    const int begin = static_cast<int>(int64_t{q.rows} * band / q.bands);
    const int end = static_cast<int>(int64_t{q.rows} * (band + 1) / q.bands);
    const int last = q.bands - 1;
    // The first and last bands reach past the rows every target has, so that nothing is left out.
    const int from = band == 0 ? INT_MIN : begin, to = band == last ? INT_MAX : end;
    for (Op& op : q.ops) {
        if (op.rowEnd <= from || op.rowBegin >= to) continue;
        RasterImage* depth = op.hasDepth ? &op.depth : nullptr;
        if (op.clear) {
            ClearRows(op.hasTarget ? &op.target : nullptr, depth, op.flags,
                      op.rectCount ? q.rects.data() + op.rectAt : nullptr, op.rectCount, op.color, op.z, op.clip,
                      from, to);
        } else {
            DrawRows(op.reference, q.states[op.state], op.target, depth, op.call, from, to, true);
        }
    }
}

void Rasterizer::Queue::Run() {
    if (ops.empty()) return;
    // The vertices and indices reached their final place only now.
    for (Op& op : ops) {
        if (op.clear) continue;
        op.call.vertices = bytes.data() + op.vertexAt;
        if (op.call.indices) op.call.indices = bytes.data() + op.indexAt;
    }
    rows = 1;
    for (const Op& op : ops) {
        if (op.hasTarget) rows = std::max(rows, op.target.height);
        if (op.hasDepth) rows = std::max(rows, op.depth.height);
    }
    // Two bands a thread, so that a thread held up elsewhere leaves less waiting; not more, as
    // every band walks the whole list and sets up again what crosses its edges. At least 8 rows.
    // One thread draws the frame whole.
    bands = workers.Threads() == 1 ? 1 : std::clamp(rows / 8, 1, workers.Threads() * 2);
    workers.Run(bands, &Queue::Band, this);
    Discard();
}

Rasterizer::Rasterizer(int threads) { SetThreads(threads); }

Rasterizer::~Rasterizer() = default;

void Rasterizer::SetThreads(int threads) {
    threads = std::clamp(threads, 1, 64);
    Finish();
    if (threads == threads_ && (threads == 1 || queue_)) return;
    threads_ = threads;
    queue_ = threads > 1 || dropOverwritten_ ? std::make_unique<Queue>(threads) : nullptr;
}

void Rasterizer::SetDropOverwritten(bool drop) {
    if (drop == dropOverwritten_) return;
    Finish();
    dropOverwritten_ = drop;
    // One thread draws at once again when nothing is to be dropped.
    if (threads_ == 1) queue_ = drop ? std::make_unique<Queue>(1) : nullptr;
}

bool Rasterizer::Pending() const { return queue_ && !queue_->ops.empty(); }

void Rasterizer::Finish() {
    if (!queue_) return;
    queue_->Run();
}

void Rasterizer::KeepFrame() {
    if (!queue_) return;
    if (queue_->kept > 0) {
        queue_->Run();
        return;
    }
    queue_->kept = queue_->ops.size();
}

void Rasterizer::RunJobs(int count, void (*job)(void* context, int index), void* context) {
    if (!queue_) {
        for (int i = 0; i < count; ++i) job(context, i);
        return;
    }
    queue_->Run();
    queue_->workers.Run(count, job, context);
}

void Rasterizer::Draw(const RasterState& state, const RasterImage& target, RasterImage* depth,
                      const DrawCall& call) {
    if (!queue_) {
        DrawRows(path_ == Path::kReference, state, target, depth, call, INT_MIN, INT_MAX, false);
        return;
    }
    queue_->RecordDraw(state, target, depth, call, path_ == Path::kReference);
}

void Rasterizer::Clear(const RasterImage* target, RasterImage* depth, uint32_t flags, const Rect* rects,
                       uint32_t rectCount, uint32_t color, float z, const Rect& clip) {
    if (!queue_) {
        ClearRows(target, depth, flags, rects, rectCount, color, z, clip, INT_MIN, INT_MAX);
        return;
    }
    if (dropOverwritten_ && !(rects && rectCount) && !queue_->ops.empty() &&
        queue_->OverwrittenBy(target, depth, flags, clip)) {
        dropped_ += queue_->Discard();
    }
    queue_->RecordClear(target, depth, flags, rects, rectCount, color, z, clip);
}

}  // namespace plat::gpu
