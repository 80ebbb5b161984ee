/*
 * The reference rasterizer shades triangles, points and lines one pixel at a time using the
 * arithmetic of RasterPixel.h. DrawTriangleReference visits each pixel of a triangle's box that
 * Inside accepts and builds a Fragment from the triangle's gradients with FragmentAt. Points and
 * lines build their Fragments by interpolating vertex attributes in double precision. Every
 * fragment then goes through ShadeFragment: depth test, the texture stages in StageColor, alpha
 * test, depth write, blending and the masked store, in that order. Texture positions are 16.16
 * fixed point texel coordinates, read by SampleTexture.
 */
#include "platform/gpu/RasterReference.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gpu/RasterPixel.h"

namespace plat::gpu::raster {

namespace {

// Drops `shift` fraction bits, then clamps into [0, max]: with 16 fraction bits 0x00FF8000 gives
// 255, and a negative overshoot gives 0.
uint32_t ClampChannel(int64_t v, int shift, int64_t max) {
    return static_cast<uint32_t>(std::clamp<int64_t>(v >> shift, 0, max));
}

// With size 4, span is 8. Under wrap, index 100 becomes 100 % 8 = 4, which AddressTexel maps to 0,
// the same as 100 % 4. Clamp, border and mirror-once are pinned just outside the matching edge.
// Either way the int cast stays in range.
int64_t Wrap(int64_t i, int size, uint32_t mode) {
    // Bring huge indices near the texture first; every address mode is periodic or flat out there.
    const int64_t span = 2 * static_cast<int64_t>(size);
    if (i < -span || i >= 2 * span) {
        if (mode == kTaddressClamp || mode == kTaddressBorder || mode == kTaddressMirrorOnce) {
            i = i < 0 ? -span - 1 : 2 * span;
        } else {
            i %= span;
        }
    }
    return AddressTexel(static_cast<int>(i), size, mode);
}

// A negative index only comes from border addressing outside the texture, and yields the sampler's
// border colour.
uint32_t Fetch(const Sampler& s, int64_t iu, int64_t iv) {
    int x = static_cast<int>(Wrap(iu, s.image->width, s.addressU));
    int y = static_cast<int>(Wrap(iv, s.image->height, s.addressV));
    if (x < 0 || y < 0) return s.border;
    return ReadTexel(*s.image, x, y);
}

// Complement is applied before alpha replicate, so an argument with both flags gives 255 - a in
// every channel.
Color Argument(uint32_t arg, const Color& diffuse, const Color& current, const Color& texel, uint32_t tfactor,
               uint32_t constant) {
    Color c{};
    switch (arg & kTaSelectMask) {
        case kTaDiffuse:
            c = diffuse;
            break;
        case kTaCurrent:
            c = current;
            break;
        case kTaTexture:
            c = texel;
            break;
        case kTaTFactor:
            c = Unpack(tfactor);
            break;
        case kTaConstant:
            c = Unpack(constant);
            break;
        default:  // specular and temp registers hold black here
            break;
    }
    if (arg & kTaComplement) c = {255 - c.b, 255 - c.g, 255 - c.r, 255 - c.a};
    if (arg & kTaAlphaReplicate) c = {c.a, c.a, c.a, c.a};
    return c;
}

// Works on one 8-bit channel and keeps results in 0..255. Add-signed of 200 and 100 is 172.
// Modulate-2x of 200 and 200 is 157 * 2 = 314, clamped to 255.
uint32_t Operate(uint32_t op, uint32_t a1, uint32_t a2) {
    switch (op) {
        case kTopSelectArg1:
            return a1;
        case kTopSelectArg2:
            return a2;
        case kTopModulate2x:
            return std::min(Mul255(a1, a2) * 2, 255u);
        case kTopModulate4x:
            return std::min(Mul255(a1, a2) * 4, 255u);
        case kTopAdd:
            return std::min(a1 + a2, 255u);
        case kTopSubtract:
            return a1 > a2 ? a1 - a2 : 0;
        case kTopAddSigned:
            return static_cast<uint32_t>(std::clamp(int(a1) + int(a2) - 128, 0, 255));
        default:  // modulate, and the operations nothing here sets
            return Mul255(a1, a2);
    }
}

}  // namespace

// u and v are 16.16 texel positions, and a missing image reads as transparent black. For linear
// filtering, bits 8..15 are the weight: u = 0x28000 gives iu 2 and fu 128, an even mix of texels 2
// and 3. Any other filter fetches one texel.
uint32_t SampleTexture(const Sampler& s, uint32_t filter, int64_t u, int64_t v) {
    if (!s.image) return 0;
    int64_t iu = u >> 16, iv = v >> 16;
    if (filter != kTexfLinear) return Fetch(s, iu, iv);
    uint32_t fu = static_cast<uint32_t>((u >> 8) & 0xFF), fv = static_cast<uint32_t>((v >> 8) & 0xFF);
    return Bilinear(Fetch(s, iu, iv), Fetch(s, iu + 1, iv), Fetch(s, iu, iv + 1), Fetch(s, iu + 1, iv + 1),
                    fu, fv);
}

// Colour gradients carry 16 fraction bits and depth 15, and both are clamped to their 8-bit and
// D16 ranges. Stages without a sampled image get coordinates 0.
Fragment FragmentAt(const Pipeline& p, const Triangle& t, int px, int py) {
    Fragment f;
    for (int c = 0; c < 4; ++c) f.color[c] = ClampChannel(t.color[c].At(px, py), 16, 255);
    f.z16 = ClampChannel(t.z.At(px, py), 15, 65535);
    for (int s = 0; s < p.stageCount; ++s) {
        if (p.stages[s].sampled && p.samplers[s].image) {
            t.TexelAt(s, px, py, &f.u[s], &f.v[s]);
        } else {
            f.u[s] = f.v[s] = 0;
        }
    }
    return f;
}

// Stages run in order, each reading the previous result as `current`. When a stage's alpha op is
// disabled, alpha passes through unchanged from the stage before.
uint32_t StageColor(const Pipeline& p, const uint32_t filter[kStages], const Fragment& f) {
    const Color diffuse{f.color[0], f.color[1], f.color[2], f.color[3]};
    Color current = diffuse;
    for (int s = 0; s < p.stageCount; ++s) {
        const Stage& st = p.stages[s];
        Color texel{};
        if (st.sampled) texel = Unpack(SampleTexture(p.samplers[s], filter[s], f.u[s], f.v[s]));
        // The constant register reads as opaque white here.
        const uint32_t constant = 0xFFFFFFFF;
        Color c1 = Argument(st.colorArg1, diffuse, current, texel, p.textureFactor, constant);
        Color c2 = Argument(st.colorArg2, diffuse, current, texel, p.textureFactor, constant);
        Color out;
        out.b = Operate(st.colorOp, c1.b, c2.b);
        out.g = Operate(st.colorOp, c1.g, c2.g);
        out.r = Operate(st.colorOp, c1.r, c2.r);
        if (st.alphaOp == kTopDisable) {
            out.a = current.a;
        } else {
            Color a1 = Argument(st.alphaArg1, diffuse, current, texel, p.textureFactor, constant);
            Color a2 = Argument(st.alphaArg2, diffuse, current, texel, p.textureFactor, constant);
            out.a = Operate(st.alphaOp, a1.a, a2.a);
        }
        current = out;
    }
    return Pack(current);
}

// The depth test runs before any texture sampling, so rejected pixels cost no shading. The alpha
// test comes before the depth write, so pixels it discards leave depth untouched.
void ShadeFragment(const Pipeline& p, const uint32_t filter[kStages], int px, int py, const Fragment& f) {
    uint16_t* zp = nullptr;
    if (p.depth) {
        zp = reinterpret_cast<uint16_t*>(p.depth->bits + static_cast<intptr_t>(py) * p.depth->pitch) + px;
        if (!Compare(p.zFunc, f.z16, *zp)) return;
    }
    uint32_t src = StageColor(p, filter, f);
    if (p.alphaTest && !Compare(p.alphaFunc, src >> 24, p.alphaRef)) return;
    if (p.zWrite) *zp = static_cast<uint16_t>(f.z16);
    const RasterImage& target = *p.target;
    // The row comes from the pitch and the column from the target's pixel size, 2 bytes for R5G6B5
    // and 4 otherwise.
    uint8_t* dst = target.bits + static_cast<intptr_t>(py) * target.pitch + px * BytesPerPixel(target.format);
    if (p.blend)
        src = Blend(src, ReadTarget(target.format, dst), p.srcBlend, p.dstBlend, p.blendOp, p.blendFactor);
    WriteTarget(target.format, dst, src, p.writeMask);
}

// The box [bx0, bx1) x [by0, by1) only bounds the work; Inside alone decides coverage.
void DrawTriangleReference(const Pipeline& p, const Triangle& t) {
    for (int py = t.by0; py < t.by1; ++py)
        for (int px = t.bx0; px < t.bx1; ++px)
            if (t.Inside(px, py)) ShadeFragment(p, t.filter, px, py, FragmentAt(p, t, px, py));
}

namespace {

// A point or line fragment from the vertex attributes at parameter s between a and b.
Fragment Interpolate(const Pipeline& p, const ScreenVertex& a, const ScreenVertex& b, double s,
                     uint32_t filter[kStages]) {
    // Colour rounds to nearest and clamps to 0..255. z is clamped to [0, 1] and scaled, so 0.5
    // gives 32768.
    auto lerp = [s](double x, double y) { return x + (y - x) * s; };
    Fragment f;
    for (int c = 0; c < 4; ++c)
        f.color[c] =
            static_cast<uint32_t>(std::clamp(std::floor(lerp(a.color[c], b.color[c]) + 0.5), 0.0, 255.0));
    double z = std::clamp(lerp(a.z, b.z), 0.0, 1.0);
    f.z16 = static_cast<uint32_t>(std::floor(z * 65535.0 + 0.5));
    for (int s2 = 0; s2 < kStages; ++s2) {
        f.u[s2] = f.v[s2] = 0;
        filter[s2] = kTexfPoint;
        if (s2 >= p.stageCount || !p.samplers[s2].image) continue;
        filter[s2] = p.samplers[s2].magFilter;
        // Linear filtering subtracts half a texel so its weights are measured from texel centres.
        // For example, u 0.5 on a 4-wide texture is 0x20000 - 0x8000 = 0x18000: iu 1, fu 128,
        // halfway between texels 1 and 2.
        const int64_t half = filter[s2] == kTexfLinear ? 32768 : 0;
        auto fixed = [](double x) {
            // Clamping to +-2^30 texels keeps the 16.16 result inside int64 and Wrap's reach.
            return static_cast<int64_t>(std::floor(std::clamp(x, -1073741824.0, 1073741824.0)));
        };
        f.u[s2] = fixed(lerp(a.uv[s2][0], b.uv[s2][0]) * p.samplers[s2].image->width * 65536.0) - half;
        f.v[s2] = fixed(lerp(a.uv[s2][1], b.uv[s2][1]) * p.samplers[s2].image->height * 65536.0) - half;
    }
    return f;
}

bool InClip(const Pipeline& p, int64_t x, int64_t y) {
    return x >= p.clipX0 && x < p.clipX1 && y >= p.clipY0 && y < p.clipY1;
}

}  // namespace

void DrawPoint(const Pipeline& p, const ScreenVertex& v) {
    // The negated comparison also rejects NaN coordinates. Rounding gives x 3.5 -> pixel 3 and x
    // 3.6 -> pixel 4.
    if (!(std::fabs(v.x) <= kGuardBand && std::fabs(v.y) <= kGuardBand)) return;
    // The pixel whose centre lies in [x - 0.5, x + 0.5) x [y - 0.5, y + 0.5).
    int64_t px = static_cast<int64_t>(std::ceil(double(v.x) - 0.5));
    int64_t py = static_cast<int64_t>(std::ceil(double(v.y) - 0.5));
    if (!InClip(p, px, py)) return;
    uint32_t filter[kStages];
    Fragment f = Interpolate(p, v, v, 0.0, filter);
    ShadeFragment(p, filter, static_cast<int>(px), static_cast<int>(py), f);
}

// Endpoints outside the guard band drop the whole line, and zero-length lines draw nothing. Take
// a.x 0.5 and b.x 4.5 on an x-major line: i0 is 0 and i1 is 4, so pixels 0 to 3 are drawn.
void DrawLine(const Pipeline& p, const ScreenVertex& a, const ScreenVertex& b) {
    for (const ScreenVertex* v : {&a, &b})
        if (!(std::fabs(v->x) <= kGuardBand && std::fabs(v->y) <= kGuardBand)) return;
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    const double len = xMajor ? dx : dy;
    if (len == 0) return;
    // Step along the major axis over the pixel centres from the first end up to, not including,
    // the second end; the minor coordinate rounds to the nearest pixel centre.
    const double start = xMajor ? a.x : a.y, end = xMajor ? b.x : b.y;
    int64_t i0, i1;
    if (len > 0) {
        i0 = static_cast<int64_t>(std::ceil(start - 0.5));
        i1 = static_cast<int64_t>(std::ceil(end - 0.5));
    } else {
        i0 = static_cast<int64_t>(std::floor(start + 0.5));
        i1 = static_cast<int64_t>(std::floor(end + 0.5));
    }
    const int64_t step = len > 0 ? 1 : -1;
    uint32_t filter[kStages];
    for (int64_t i = i0; i != i1; i += step) {
        // The first centre can sit up to half a pixel before `start`, which gives a slightly
        // negative s; the clamp keeps the attributes within the two vertices.
        double s = std::clamp((double(i) - start) / len, 0.0, 1.0);
        double minor = xMajor ? a.y + dy * s : a.x + dx * s;
        int64_t m = static_cast<int64_t>(std::floor(minor + 0.5));
        int64_t px = xMajor ? i : m, py = xMajor ? m : i;
        // Clipped pixels are skipped, but stepping continues so later in-clip pixels are still
        // drawn.
        if (!InClip(p, px, py)) continue;
        Fragment f = Interpolate(p, a, b, s, filter);
        ShadeFragment(p, filter, static_cast<int>(px), static_cast<int>(py), f);
    }
}

}  // namespace plat::gpu::raster
