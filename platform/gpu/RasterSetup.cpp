/*
 * Decodes a draw's render, stage and sampler states into a Pipeline, then snaps each screen
 * triangle to 1/256 pixel and turns its colours, depth and texture coordinates into integer
 * planes, or double planes when the reciprocal w differ. DecodePipeline runs first: its clip
 * rectangle, cull mode, stage list and filters feed SetupTriangle. TexelAt later reads the planes
 * and per-stage filters that setup leaves in the Triangle. MergeRectangle and MakeRectangle act
 * only on triangles SetupTriangle has filled, widening one into a box whose every pixel is
 * covered.
 */
#include "platform/gpu/RasterSetup.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/RasterPixel.h"

namespace plat::gpu::raster {

namespace {

// None and point become point; every other value becomes linear, so samplers end up holding one of
// just two filters.
uint32_t NormalizeFilter(uint32_t f) {
    return (f == kTexfNone || f == kTexfPoint) ? kTexfPoint : kTexfLinear;
}

bool ArgReadsTexture(uint32_t arg) { return (arg & kTaSelectMask) == kTaTexture; }

// Select-arg1 ignores its second argument and select-arg2 its first, so a texture named only in
// the ignored slot does not mark the stage as sampled.
bool OpUsesArg1(uint32_t op) { return op != kTopDisable && op != kTopSelectArg2; }
bool OpUsesArg2(uint32_t op) { return op != kTopDisable && op != kTopSelectArg1; }

// Rounds half away from zero into a range where a * px + b * py + c cannot overflow.
int64_t ToFixed(double v, double limit) {
    // NaN fails v == v and maps to 0 before the cast, which is undefined for NaN.
    if (!(v == v)) return 0;
    v = std::clamp(v, -limit, limit);
    // From 2^52 on every double is whole, and adding 0.5 could round to the next representable
    // value, so such values are cast as they are.
    if (v >= 4503599627370496.0 || v <= -4503599627370496.0) return static_cast<int64_t>(v);  // whole already
    // Example: 2.5 gives 3, -2.5 gives -3, 2.4 gives 2.
    return static_cast<int64_t>(v >= 0 ? v + 0.5 : v - 0.5);
}

// Coefficients within 2^40 times pixel coordinates within the guard band's 2^14 stay within 2^54
// each, and a constant within 2^55 keeps the sum inside int64.
constexpr double kCoeffLimit = 1099511627776.0;      // 2^40
constexpr double kConstLimit = 36028797018963968.0;  // 2^55

struct Gradient {
    double dx, dy, c;  // value = dx * x + dy * y + c, x and y in pixels
};

}  // namespace

// Every false return leaves out untouched; it is written only on success.
bool DecodePipeline(const RasterState& st, const RasterImage& target, RasterImage* depth, Pipeline* out) {
    Pipeline p;
    if (!IsTargetFormat(target.format) || !target.bits || target.width <= 0 || target.height <= 0)
        return false;
    // Pixels are read and written in place: the rows must be aligned to the pixel size.
    const uintptr_t bpp = static_cast<uintptr_t>(BytesPerPixel(target.format));
    // OR-ing address and pitch tests both at once: with 4-byte pixels, any of the low two bits set
    // in either rejects the target.
    if ((reinterpret_cast<uintptr_t>(target.bits) | static_cast<uintptr_t>(target.pitch)) & (bpp - 1))
        return false;
    p.target = &target;
    const uint32_t* rs = st.renderStates;

    p.stageCount = 0;
    for (int s = 0; s < kStages; ++s) {
        const uint32_t* ts = st.stageStates[s];
        // The stage list ends at the first disabled colour operation; stages after that gap are
        // never decoded.
        if (ts[kTssColorOp] == kTopDisable) break;
        Stage& stage = p.stages[s];
        stage.colorOp = ts[kTssColorOp];
        stage.colorArg1 = ts[kTssColorArg1];
        stage.colorArg2 = ts[kTssColorArg2];
        stage.alphaOp = ts[kTssAlphaOp];
        stage.alphaArg1 = ts[kTssAlphaArg1];
        stage.alphaArg2 = ts[kTssAlphaArg2];
        // SetupTriangle builds texture planes only for stages marked here that also have a usable
        // image.
        stage.sampled = (OpUsesArg1(stage.colorOp) && ArgReadsTexture(stage.colorArg1)) ||
                        (OpUsesArg2(stage.colorOp) && ArgReadsTexture(stage.colorArg2)) ||
                        (OpUsesArg1(stage.alphaOp) && ArgReadsTexture(stage.alphaArg1)) ||
                        (OpUsesArg2(stage.alphaOp) && ArgReadsTexture(stage.alphaArg2));
        Sampler& smp = p.samplers[s];
        const RasterImage* img = st.textures[s];
        smp.image = (img && img->bits && img->width > 0 && img->height > 0 && IsTextureFormat(img->format))
                        ? img
                        : nullptr;
        const uint32_t* ss = st.samplerStates[s];
        smp.addressU = ss[kSampAddressU];
        smp.addressV = ss[kSampAddressV];
        smp.minFilter = NormalizeFilter(ss[kSampMinFilter]);
        smp.magFilter = NormalizeFilter(ss[kSampMagFilter]);
        smp.border = ss[kSampBorderColor];
        ++p.stageCount;
    }
    p.textureFactor = rs[kRsTextureFactor];

    bool haveDepth = depth && depth->bits && IsDepthFormat(depth->format) && depth->width > 0 &&
                     depth->height > 0 &&
                     !((reinterpret_cast<uintptr_t>(depth->bits) | static_cast<uintptr_t>(depth->pitch)) & 1);
    p.zTest = haveDepth && rs[kRsZEnable] != kZbFalse;
    // Writing depth needs the test enabled as well: with ZEnable false, depth stays null and
    // nothing reaches the depth image.
    p.zWrite = p.zTest && rs[kRsZWriteEnable] != 0;
    p.zFunc = rs[kRsZFunc];
    p.depth = p.zTest ? depth : nullptr;

    p.alphaTest = rs[kRsAlphaTestEnable] != 0;
    p.alphaFunc = rs[kRsAlphaFunc];
    p.alphaRef = rs[kRsAlphaRef] & 0xFF;

    p.blend = rs[kRsAlphaBlendEnable] != 0;
    p.srcBlend = rs[kRsSrcBlend];
    p.dstBlend = rs[kRsDestBlend];
    // The two combined modes set both factors from the source state alone, overriding the
    // destination state.
    if (p.srcBlend == kBlendBothSrcAlpha) {
        p.srcBlend = kBlendSrcAlpha;
        p.dstBlend = kBlendInvSrcAlpha;
    } else if (p.srcBlend == kBlendBothInvSrcAlpha) {
        p.srcBlend = kBlendInvSrcAlpha;
        p.dstBlend = kBlendSrcAlpha;
    }
    p.blendOp = rs[kRsBlendOp];
    p.blendFactor = rs[kRsBlendFactor];
    p.writeMask = rs[kRsColorWriteEnable] & 15;
    p.cull = rs[kRsCullMode];
    p.flat = rs[kRsShadeMode] == kShadeFlat;

    const Viewport& vp = st.viewport;
    // The viewport's ends are summed in 64 bits so origin plus size cannot overflow. Example: an
    // 800 by 600 viewport at the origin on a 640 by 480 target clips to [0, 640) x [0, 480).
    int64_t x0 = vp.x, y0 = vp.y, x1 = int64_t(vp.x) + vp.width, y1 = int64_t(vp.y) + vp.height;
    x1 = std::min<int64_t>(x1, target.width);
    y1 = std::min<int64_t>(y1, target.height);
    if (rs[kRsScissorTestEnable]) {
        x0 = std::max<int64_t>(x0, st.scissor.left);
        y0 = std::max<int64_t>(y0, st.scissor.top);
        x1 = std::min<int64_t>(x1, st.scissor.right);
        y1 = std::min<int64_t>(y1, st.scissor.bottom);
    }
    if (p.depth) {
        x1 = std::min<int64_t>(x1, p.depth->width);
        y1 = std::min<int64_t>(y1, p.depth->height);
    }
    // No vertex lies beyond the guard band, so no pixel past it can be covered.
    x1 = std::min<int64_t>(x1, static_cast<int64_t>(kGuardBand));
    y1 = std::min<int64_t>(y1, static_cast<int64_t>(kGuardBand));
    if (x0 >= x1 || y0 >= y1) return false;
    p.clipX0 = static_cast<int>(x0);
    p.clipY0 = static_cast<int>(y0);
    p.clipX1 = static_cast<int>(x1);
    p.clipY1 = static_cast<int>(y1);
    *out = p;
    return true;
}

void Triangle::TexelAt(int s, int px, int py, int64_t* u, int64_t* v) const {
    if (!perspective) {
        *u = tex[s][0].At(px, py);
        *v = tex[s][1].At(px, py);
        return;
    }
    // The division is the definition of the picture for perspective triangles, so every path
    // comes here for them.
    const int64_t half = filter[s] == kTexfLinear ? 32768 : 0;
    double qv = q.At(px, py);
    double out[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        double t = tq[s][k].At(px, py);
        // A q of zero or below gives 0 rather than a division by zero or a flipped sign; NaN from
        // the inputs also becomes 0.
        double r = (qv > 0) ? t / qv * 65536.0 : 0.0;
        if (!(r == r)) r = 0;
        // Clamping to 2^30 keeps the cast inside int64; floor rounds negative positions down, as a
        // left shift of whole texels would.
        out[k] = std::floor(std::clamp(r, -1073741824.0, 1073741824.0));
    }
    *u = static_cast<int64_t>(out[0]) - half;
    *v = static_cast<int64_t>(out[1]) - half;
}

bool SetupTriangle(const Pipeline& p, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                   Triangle* t) {
    const ScreenVertex* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        // The negated test also rejects NaN coordinates, which fail every comparison.
        if (!(std::fabs(v[i]->x) <= kGuardBand && std::fabs(v[i]->y) <= kGuardBand)) return false;
        // Half away from zero, inside the guard band where the sum is exact.
        const double sx = static_cast<double>(v[i]->x) * (1 << kSubPixelBits);
        const double sy = static_cast<double>(v[i]->y) * (1 << kSubPixelBits);
        X[i] = static_cast<int64_t>(sx >= 0 ? sx + 0.5 : sx - 0.5);
        Y[i] = static_cast<int64_t>(sy >= 0 ? sy + 0.5 : sy - 0.5);
    }
    // Twice the signed area in subpixel units; exact because every snapped coordinate is within
    // 2^22.
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (area == 0) return false;
    if (area > 0 && p.cull == kCullCw) return false;
    if (area < 0 && p.cull == kCullCcw) return false;
    // Setup stores every triangle with positive area, the orientation Edge and the bias rule
    // assume; the swaps keep attributes with their positions.
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
    }
    // Flat shading reads a as the caller passed it, so the swap above never changes which vertex
    // colours the triangle.
    const ScreenVertex* colorSource[3] = {v[0], v[1], v[2]};
    if (p.flat) colorSource[0] = colorSource[1] = colorSource[2] = &a;  // flat shading takes the first vertex

    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        t->x[i] = X[i];
        t->y[i] = Y[i];
        t->dx[i] = X[j] - X[i];
        t->dy[i] = Y[j] - Y[i];
        // A top edge is horizontal and runs right, a left edge runs up; a centre exactly on any
        // other edge needs Edge >= 1, so a centre on an edge two triangles share is drawn by one
        // of them.
        bool top = t->dy[i] == 0 && t->dx[i] > 0;
        bool left = t->dy[i] < 0;
        t->bias[i] = (top || left) ? 0 : 1;
    }
    int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    // Pixel centres px * 256 inside [min, max]: the floor division rounds toward minus infinity.
    auto ceilDiv = [](int64_t n) { return -((-n) >> kSubPixelBits); };
    int64_t bx0 = std::max<int64_t>(p.clipX0, ceilDiv(minX));
    // maxX = 5120 (20.0) gives 21, so the centre at pixel 20 is tested and the edge bias decides
    // it.
    int64_t bx1 = std::min<int64_t>(p.clipX1, (maxX >> kSubPixelBits) + 1);
    int64_t by0 = std::max<int64_t>(p.clipY0, ceilDiv(minY));
    int64_t by1 = std::min<int64_t>(p.clipY1, (maxY >> kSubPixelBits) + 1);
    if (bx0 >= bx1 || by0 >= by1) return false;
    t->rect = false;
    t->bx0 = static_cast<int>(bx0);
    t->bx1 = static_cast<int>(bx1);
    t->by0 = static_cast<int>(by0);
    t->by1 = static_cast<int>(by1);

    // Attribute gradients over the snapped positions (exact in double).
    const double xs[3] = {double(X[0]) / 256.0, double(X[1]) / 256.0, double(X[2]) / 256.0};
    const double ys[3] = {double(Y[0]) / 256.0, double(Y[1]) / 256.0, double(Y[2]) / 256.0};
    const double ex1 = xs[1] - xs[0], ey1 = ys[1] - ys[0], ex2 = xs[2] - xs[0], ey2 = ys[2] - ys[0];
    // det is twice the area in pixels squared, positive after the swap; Cramer's rule below
    // divides by it.
    const double det = ex1 * ey2 - ex2 * ey1;
    // The constant term is taken at the topmost, then leftmost vertex: the two triangles of a
    // rectangle share it, so a rectangle with one consistent mapping gets one plane, which lets
    // the fast path draw it as a whole.
    int o = 0;
    for (int i = 1; i < 3; ++i)
        if (Y[i] < Y[o] || (Y[i] == Y[o] && X[i] < X[o])) o = i;
    auto gradient = [&](double a0, double a1, double a2) {
        double d1 = a1 - a0, d2 = a2 - a0;
        const double ao = o == 0 ? a0 : o == 1 ? a1 : a2;
        Gradient g;
        g.dx = (d1 * ey2 - d2 * ey1) / det;
        g.dy = (d2 * ex1 - d1 * ex2) / det;
        g.c = ao - g.dx * xs[o] - g.dy * ys[o];
        return g;
    };
    auto plane = [&](double a0, double a1, double a2, double scale, int64_t bias) {
        // Equal values skip the division, so flat colour or depth gets slopes of exactly zero and
        // no rounding drift.
        if (a0 == a1 && a1 == a2)
            return Plane{0, 0, ToFixed(a0 * scale, kConstLimit) + bias};  // what the gradient gives
        Gradient g = gradient(a0, a1, a2);
        Plane pl;
        pl.a = ToFixed(g.dx * scale, kCoeffLimit);
        pl.b = ToFixed(g.dy * scale, kCoeffLimit);
        pl.c = ToFixed(g.c * scale, kConstLimit) + bias;
        return pl;
    };
    auto floatPlane = [&](double a0, double a1, double a2) {
        Gradient g = gradient(a0, a1, a2);
        return FloatPlane{g.dx, g.dy, g.c};
    };

    // Colours get 16 fraction bits plus half a unit so value >> 16 rounds to nearest: 200.5
    // becomes 13139968 + 32768 = 13172736, and >> 16 gives 201.
    for (int ch = 0; ch < 4; ++ch)
        t->color[ch] = plane(colorSource[0]->color[ch], colorSource[1]->color[ch], colorSource[2]->color[ch],
                             65536.0, 32768);
    // z = 0.5 gives 32767.5 * 32768 + 16384 = 2^30, and >> 15 gives 32768.
    t->z = plane(double(v[0]->z) * 65535.0, double(v[1]->z) * 65535.0, double(v[2]->z) * 65535.0, 32768.0,
                 16384);

    // With equal reciprocal w, u * rhw / rhw is u, so affine planes give the same texels without a
    // per-pixel division.
    t->perspective = !(v[0]->rhw == v[1]->rhw && v[1]->rhw == v[2]->rhw);
    // Stages that never sample keep point, so TexelAt subtracts no half texel for them.
    for (uint32_t& f : t->filter) f = kTexfPoint;
    if (t->perspective) t->q = floatPlane(v[0]->rhw, v[1]->rhw, v[2]->rhw);
    for (int s = 0; s < p.stageCount; ++s) {
        if (!p.stages[s].sampled || !p.samplers[s].image) continue;
        const double w = p.samplers[s].image->width, h = p.samplers[s].image->height;
        double u[3], vv[3];
        for (int i = 0; i < 3; ++i) {
            u[i] = double(v[i]->uv[s][0]) * w;
            vv[i] = double(v[i]->uv[s][1]) * h;
        }
        // Minification when the triangle covers more texels than pixels.
        double texelArea = std::fabs((u[1] - u[0]) * (vv[2] - vv[0]) - (u[2] - u[0]) * (vv[1] - vv[0]));
        // Both areas are doubled, so this compares texels per pixel with 1: 100 pixels over 400
        // texels minifies.
        t->filter[s] = texelArea > std::fabs(det) ? p.samplers[s].minFilter : p.samplers[s].magFilter;
        const int64_t half = t->filter[s] == kTexfLinear ? -32768 : 0;
        if (t->perspective) {
            t->tq[s][0] = floatPlane(u[0] * v[0]->rhw, u[1] * v[1]->rhw, u[2] * v[2]->rhw);
            t->tq[s][1] = floatPlane(vv[0] * v[0]->rhw, vv[1] * v[1]->rhw, vv[2] * v[2]->rhw);
        } else {
            t->tex[s][0] = plane(u[0], u[1], u[2], 65536.0, half);
            t->tex[s][1] = plane(vv[0], vv[1], vv[2], 65536.0, half);
        }
    }
    return true;
}

namespace {

bool SamePlane(const Plane& a, const Plane& b) { return a.a == b.a && a.b == b.b && a.c == b.c; }

}  // namespace

bool MergeRectangle(const Pipeline& p, Triangle& a, const Triangle& b) {
    // Perspective triangles hold no integer texture planes to compare, so they are never merged.
    if (a.perspective || b.perspective) return false;
    const int64_t x0 = std::min({a.x[0], a.x[1], a.x[2]}), x1 = std::max({a.x[0], a.x[1], a.x[2]});
    const int64_t y0 = std::min({a.y[0], a.y[1], a.y[2]}), y1 = std::max({a.y[0], a.y[1], a.y[2]});
    // Each triangle holds three distinct corners of the rectangle (the orientation makes them
    // distinct); the corners they miss must be opposite, so that they share the diagonal.
    auto corner = [&](int64_t x, int64_t y) {
        if ((x != x0 && x != x1) || (y != y0 && y != y1)) return -1;
        // Bit 0 marks the right side, bit 1 the bottom: 0 top-left, 1 top-right, 2 bottom-left, 3
        // bottom-right. b is measured against a's box, so any vertex of b off it fails.
        return (x == x1 ? 1 : 0) | (y == y1 ? 2 : 0);
    };
    int maskA = 0, maskB = 0;
    for (int i = 0; i < 3; ++i) {
        int ca = corner(a.x[i], a.y[i]), cb = corner(b.x[i], b.y[i]);
        if (ca < 0 || cb < 0) return false;
        maskA |= 1 << ca;
        maskB |= 1 << cb;
    }
    // Example: a at 0, 1, 3 misses corner 2 (mask 4), b at 0, 2, 3 misses corner 1 (mask 2); 4 | 2
    // = 6, the 0-3 diagonal. Two halves missing the same corner give one bit and fail.
    const int missingA = maskA ^ 15, missingB = maskB ^ 15;  // one bit each
    // Corners 0 and 3, 1 and 2 are opposite.
    if ((missingA | missingB) != 9 && (missingA | missingB) != 6) return false;

    // Exact integer equality, so after the merge both halves' pixels read the same inputs from a's
    // planes.
    for (int c = 0; c < 4; ++c)
        if (!SamePlane(a.color[c], b.color[c])) return false;
    if (!SamePlane(a.z, b.z)) return false;
    for (int s = 0; s < p.stageCount; ++s) {
        if (!p.stages[s].sampled || !p.samplers[s].image) continue;
        if (a.filter[s] != b.filter[s] || !SamePlane(a.tex[s][0], b.tex[s][0]) ||
            !SamePlane(a.tex[s][1], b.tex[s][1]))
            return false;
    }
    // Three distinct corners span both x and both y bounds, so a's box is already the rectangle's.
    MakeRectangle(p, a);
    return true;
}

void MakeRectangle(const Pipeline& p, Triangle& t) {
    const int64_t x0 = std::min({t.x[0], t.x[1], t.x[2]}), x1 = std::max({t.x[0], t.x[1], t.x[2]});
    const int64_t y0 = std::min({t.y[0], t.y[1], t.y[2]}), y1 = std::max({t.y[0], t.y[1], t.y[2]});
    // Pixel centres in [x0, x1) x [y0, y1): the top and left sides are in, the others out.
    auto ceilDiv = [](int64_t n) { return -((-n) >> kSubPixelBits); };
    // x1 = 5120 (20.0) gives bx1 = 20, keeping a centre on the right side out as the bias rule
    // does; x1 = 5130 gives 21.
    const int64_t bx0 = std::max<int64_t>(p.clipX0, ceilDiv(x0)),
                  bx1 = std::min<int64_t>(p.clipX1, ceilDiv(x1));
    const int64_t by0 = std::max<int64_t>(p.clipY0, ceilDiv(y0)),
                  by1 = std::min<int64_t>(p.clipY1, ceilDiv(y1));
    t.rect = true;
    t.bx0 = static_cast<int>(bx0);
    // Clipping can push a start past its end; the max leaves a zero-width box rather than a
    // negative one.
    t.bx1 = static_cast<int>(std::max(bx0, bx1));
    t.by0 = static_cast<int>(by0);
    t.by1 = static_cast<int>(std::max(by0, by1));
}

}  // namespace plat::gpu::raster
