// Seeded random draws of the kinds the engine sends (states, formats, textures, sprite quads and
// arbitrary triangles), for tests that compare two ways of drawing them byte for byte.
#pragma once

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/gpu/RasterTestKit.h"

namespace rastertest {

// A Mersenne Twister seeded per case, so one seed always replays the same draws; every helper
// takes numbers from it in call order, and reordering or adding calls changes what a given seed
// produces.
class RandomDraw {
  public:
    explicit RandomDraw(uint32_t seed) : rng_(seed) {}

    // Both bounds are inclusive, so Int(0, 99) has 100 outcomes.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // True for the 'percent' outcomes 0 .. percent-1 out of 100: Chance(30) is 30 in 100,
    // Chance(0) never and Chance(100) always.
    bool Chance(int percent) { return Int(0, 99) < percent; }
    template <class T, size_t N>
    T Pick(const T (&items)[N]) {
        // Uniform over the entries, so a repeated entry weights its value: three of the nine
        // texture formats are A8R8G8B8, which is picked a third of the time.
        return items[Int(0, static_cast<int>(N) - 1)];
    }
    // Alpha goes in the top byte and colour in the low 24 bits; alpha 255 with the white draw
    // gives 0xFFFFFFFF.
    uint32_t Color() {
        // Favour the values the fast paths treat specially: opaque, clear and white.
        uint32_t a = Chance(30) ? 255 : Chance(20) ? 0 : static_cast<uint32_t>(Int(0, 255));
        uint32_t rgb = Chance(30) ? 0xFFFFFF : static_cast<uint32_t>(Int(0, 0xFFFFFF));
        return a << 24 | rgb;
    }

    // Draws taken through this reference advance the same sequence as the helpers.
    std::mt19937& rng() { return rng_; }

  private:
    std::mt19937 rng_;
};

inline Image RandomTexture(RandomDraw& r) {
    static const Format formats[] = {kFmtA8R8G8B8, kFmtA8R8G8B8, kFmtA8R8G8B8, kFmtX8R8G8B8, kFmtR5G6B5,
                                     kFmtA1R5G5B5, kFmtA4R4G4B4, kFmtA8,       kFmtL8};
    Format f = r.Pick(formats);
    // Must agree with the format, since Image sizes the store as w * h * bpp: one byte for A8 and
    // L8, four for the 32-bit formats and two for the 16-bit ones.
    int bpp = (f == kFmtA8 || f == kFmtL8) ? 1 : (f == kFmtA8R8G8B8 || f == kFmtX8R8G8B8) ? 4 : 2;
    // 70% powers of two from 1 to 64 (Int(0, 6) = 5 gives 32), otherwise any size from 1 to 40.
    int w = r.Chance(70) ? 1 << r.Int(0, 6) : r.Int(1, 40);
    int h = r.Chance(70) ? 1 << r.Int(0, 6) : r.Int(1, 40);
    Image img(f, w, h, bpp);
    // Sprite-like alpha: runs of clear, opaque and partial texels.
    for (auto& b : img.store) b = static_cast<uint8_t>(r.Chance(30) ? 0 : r.Chance(40) ? 255 : r.Int(0, 255));
    return img;
}

// Writes over whatever st holds, so states not set here keep their earlier values.
inline void RandomState(RandomDraw& r, RasterState& st, const Image* tex) {
    uint32_t* rs = st.renderStates;
    // 70% an engine preset; of the rest 30% (9% overall) blending off, and 21% arbitrary factors,
    // operation and blend factor.
    if (r.Chance(70)) {
        SetPreset(st, r.Int(0, 7));
    } else if (r.Chance(30)) {
        rs[kRsAlphaBlendEnable] = 0;
    } else {
        static const uint32_t factors[] = {kBlendZero,
                                           kBlendOne,
                                           kBlendSrcColor,
                                           kBlendInvSrcColor,
                                           kBlendSrcAlpha,
                                           kBlendInvSrcAlpha,
                                           kBlendDestAlpha,
                                           kBlendInvDestAlpha,
                                           kBlendDestColor,
                                           kBlendInvDestColor,
                                           kBlendSrcAlphaSat,
                                           kBlendBothSrcAlpha,
                                           kBlendBothInvSrcAlpha,
                                           kBlendBlendFactor};
        static const uint32_t ops[] = {kBlendOpAdd, kBlendOpSubtract, kBlendOpRevSubtract, kBlendOpMin,
                                       kBlendOpMax};
        rs[kRsSrcBlend] = r.Pick(factors);
        rs[kRsDestBlend] = r.Pick(factors);
        rs[kRsBlendOp] = r.Pick(ops);
        rs[kRsBlendFactor] = r.Color();
    }
    if (r.Chance(50)) {
        rs[kRsAlphaTestEnable] = 1;
        // Most draws keep the common greater-than-zero test; the rest use a raw comparison value
        // from 1 to 8.
        rs[kRsAlphaFunc] = r.Chance(60) ? kCmpGreater : static_cast<uint32_t>(r.Int(1, 8));
        rs[kRsAlphaRef] = r.Chance(60) ? 0 : static_cast<uint32_t>(r.Int(0, 255));
    }
    // The bool stores as 0 or 1.
    rs[kRsZEnable] = r.Chance(60);
    rs[kRsZWriteEnable] = r.Chance(70);
    rs[kRsZFunc] = r.Chance(60) ? kCmpLessEqual : static_cast<uint32_t>(r.Int(1, 8));
    rs[kRsCullMode] = static_cast<uint32_t>(r.Int(1, 3));
    rs[kRsShadeMode] = r.Chance(15) ? kShadeFlat : kShadeGouraud;
    // 10% a random channel mask from 0 to 15, otherwise 15, the EngineState mask.
    rs[kRsColorWriteEnable] = r.Chance(10) ? static_cast<uint32_t>(r.Int(0, 15)) : 15;
    rs[kRsTextureFactor] = r.Color();

    // With no texture, stage arguments that name the texture still get chosen, so the paths must
    // agree on an unbound stage 0 texture.
    st.textures[0] = tex ? &tex->img : nullptr;
    uint32_t* ss = st.samplerStates[0];
    static const uint32_t addresses[] = {kTaddressWrap,   kTaddressWrap,   kTaddressClamp,     kTaddressClamp,
                                         kTaddressMirror, kTaddressBorder, kTaddressMirrorOnce};
    ss[kSampAddressU] = r.Pick(addresses);
    ss[kSampAddressV] = r.Pick(addresses);
    ss[kSampMagFilter] = r.Chance(50) ? kTexfLinear : kTexfPoint;
    // 80% the minification filter follows magnification; otherwise a raw value 0 to 3.
    ss[kSampMinFilter] = r.Chance(80) ? ss[kSampMagFilter] : static_cast<uint32_t>(r.Int(0, 3));
    ss[kSampBorderColor] = r.Color();

    uint32_t* t0 = st.stageStates[0];
    static const uint32_t args[] = {kTaTexture,
                                    kTaTexture,
                                    kTaDiffuse,
                                    kTaCurrent,
                                    kTaTFactor,
                                    kTaTexture | kTaComplement,
                                    kTaDiffuse | kTaAlphaReplicate};
    static const uint32_t stageOps[] = {kTopModulate,   kTopModulate, kTopModulate, kTopSelectArg1,
                                        kTopSelectArg2, kTopDisable,  kTopAdd,      kTopModulate2x};
    // 70% uses rows of the table below; otherwise every operation and argument is drawn freely.
    if (r.Chance(70)) {
        // The engine's own settings: modulate texture and current, or one of them alone.
        const uint32_t common[][3] = {{kTopModulate, kTaTexture, kTaCurrent},
                                      {kTopModulate, kTaCurrent, kTaTexture},
                                      {kTopSelectArg1, kTaTexture, kTaCurrent},
                                      {kTopSelectArg2, kTaTexture, kTaDiffuse},
                                      {kTopSelectArg1, kTaDiffuse, kTaTexture}};
        const uint32_t* c = common[r.Int(0, 4)];
        // 70% alpha reuses the colour row, otherwise an independent row, so colour and alpha can
        // disagree.
        const uint32_t* a = r.Chance(70) ? c : common[r.Int(0, 4)];
        t0[kTssColorOp] = c[0];
        t0[kTssColorArg1] = c[1];
        t0[kTssColorArg2] = c[2];
        t0[kTssAlphaOp] = r.Chance(10) ? kTopDisable : a[0];
        t0[kTssAlphaArg1] = a[1];
        t0[kTssAlphaArg2] = a[2];
    } else {
        t0[kTssColorOp] = r.Pick(stageOps);
        t0[kTssColorArg1] = r.Pick(args);
        t0[kTssColorArg2] = r.Pick(args);
        t0[kTssAlphaOp] = r.Pick(stageOps);
        t0[kTssAlphaArg1] = r.Pick(args);
        t0[kTssAlphaArg2] = r.Pick(args);
        // Only in the free branch, so 12% of states get a second stage; it reads stage 0's output
        // through kTaCurrent, samples the same texture with point filtering and wrap, and takes
        // coordinate set 0 because the vertices carry only one pair.
        if (r.Chance(40)) {
            uint32_t* t1 = st.stageStates[1];
            t1[kTssColorOp] = r.Pick(stageOps);
            t1[kTssColorArg1] = r.Pick(args);
            t1[kTssColorArg2] = kTaCurrent;
            t1[kTssAlphaOp] = r.Pick(stageOps);
            t1[kTssAlphaArg1] = r.Pick(args);
            t1[kTssAlphaArg2] = kTaCurrent;
            st.textures[1] = st.textures[0];
            st.samplerStates[1][kSampMagFilter] = kTexfPoint;
            st.samplerStates[1][kSampAddressU] = st.samplerStates[1][kSampAddressV] = kTaddressWrap;
            st.stageStates[1][kTssTexCoordIndex] = 0;
        }
    }
}

// Triangles shaped as the engine sends them (axis-aligned and rotated sprite quads at the half
// pixel offset, glyph-sized cells) and arbitrary ones, some with varying rhw.
inline std::vector<TlVertex> RandomTriangles(RandomDraw& r, int w, int h, int texW, int texH) {
    std::vector<TlVertex> v;
    // One to twelve primitives, each a quad of two triangles or a single triangle.
    const int count = r.Int(1, 12);
    for (int i = 0; i < count; ++i) {
        const uint32_t c = r.Color();
        // Gouraud gives each vertex its own colour through col; otherwise all vertices share c.
        const bool gouraud = r.Chance(30);
        auto col = [&] { return gouraud ? r.Color() : c; };
        // Half share one depth; the others span -0.1 to 1.1, reaching outside 0 .. 1.
        const float z = r.Chance(50) ? 32767.0f / 65535.0f : r.Real(-0.1f, 1.1f);
        // 0 upright quad, 1 rotated quad, 2 triangle with rhw 1, 3 triangle with random rhw and
        // depth.
        const int kind = r.Int(0, 3);
        if (kind == 0 || kind == 1) {
            // Flooring then subtracting half puts corners on the half-pixel grid: 3.7 becomes 3,
            // then 2.5.
            float x0 = std::floor(r.Real(-20, float(w))) - 0.5f,
                  y0 = std::floor(r.Real(-20, float(h))) - 0.5f;
            float sw = float(r.Int(1, 70)), sh = float(r.Int(1, 70));
            // 30% leave the grid: a fractional x offset and a width scaled by 0.5 to 2.
            if (r.Chance(30)) {
                x0 += r.Real(0, 1);
                sw *= r.Real(0.5f, 2.0f);
            }
            float u0 = r.Real(-1, 1), v0 = r.Real(-1, 1), u1 = u0 + r.Real(-2, 2), v1 = v0 + r.Real(-2, 2);
            if (r.Chance(40)) u0 = 0, v0 = 0, u1 = 1, v1 = 1;
            // Replaces any width and the earlier offset with the texture size and a span of
            // exactly 1, so each pixel maps one texel; an offset of Int = -2 on a 16-texel row
            // gives u0 = -0.125.
            if (r.Chance(25)) {
                // Texels one to one, as sprites drawn without filtering map them, sometimes
                // from an offset cell.
                sw = float(texW), sh = float(texH);
                u0 = r.Chance(50) ? 0.0f : float(r.Int(-4, 4)) / float(texW);
                v0 = r.Chance(50) ? 0.0f : float(r.Int(-4, 4)) / float(texH);
                u1 = u0 + 1.0f, v1 = v0 + 1.0f;
            }
            TlVertex q[4] = {{x0, y0, z, 1, col(), u0, v0},
                             {x0 + sw, y0, z, 1, col(), u1, v0},
                             {x0 + sw, y0 + sh, z, 1, col(), u1, v1},
                             {x0, y0 + sh, z, 1, col(), u0, v1}};
            if (kind == 1) {  // turned about its centre
                // The centre comes from the unrotated rectangle; the angle covers a full turn.
                float a = r.Real(0, 6.2832f), cx = x0 + sw / 2, cy = y0 + sh / 2;
                for (TlVertex& p : q) {
                    float dx = p.x - cx, dy = p.y - cy;
                    p.x = cx + dx * std::cos(a) - dy * std::sin(a);
                    p.y = cy + dx * std::sin(a) + dy * std::cos(a);
                }
            }
            // Same TL, TR, BR and BR, BL, TL order as PushQuad.
            v.insert(v.end(), {q[0], q[1], q[2], q[2], q[3], q[0]});
        } else {
            for (int k = 0; k < 3; ++k) {
                // rhw other than 1 only for kind 3; kind 2 keeps rhw 1 and the shared z.
                float rhw = kind == 3 ? r.Real(0.2f, 3.0f) : 1.0f;
                // Positions reach 30 pixels past each edge so clipping is exercised; u and v from
                // -2 to 3 cross texture edges under every address mode.
                v.push_back(TlVertex{r.Real(-30, float(w + 30)), r.Real(-30, float(h + 30)),
                                     kind == 3 ? r.Real(0, 1) : z, rhw, col(), r.Real(-2, 3), r.Real(-2, 3)});
            }
        }
    }
    return v;
}

// Where two buffers first differ, as a pixel position and both values, for the failure message.
inline std::string FirstDifference(const Image& a, const Image& b, int bpp) {
    // Walks bytes of a and indexes b at the same offsets, so b must be at least as long as a.
    for (size_t i = 0; i < a.store.size(); ++i) {
        if (a.store[i] == b.store[i]) continue;
        // Byte index to pixel index: byte 9 with bpp 4 is pixel 2.
        size_t px = i / bpp;
        uint32_t va = 0, vb = 0;
        // Copies only bpp bytes into a zeroed word, so for 2-byte pixels the other bytes stay
        // zero.
        std::memcpy(&va, a.store.data() + px * bpp, bpp);
        std::memcpy(&vb, b.store.data() + px * bpp, bpp);
        char buf[128];
        // Column and row from the pixel index use width alone, which holds because Image sets
        // pitch to width * bpp.
        std::snprintf(buf, sizeof buf, "pixel (%d, %d): fast %08x, reference %08x", int(px % a.img.width),
                      int(px / a.img.width), va, vb);
        return buf;
    }
    // Returned only when every byte of a matches b.
    return "none";
}

}  // namespace rastertest
