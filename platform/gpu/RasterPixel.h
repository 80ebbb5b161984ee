// The exact arithmetic of one pixel: texel and target formats, products of 8-bit channels, bilinear
// weights, comparisons and blending. Every path of the rasterizer gives the results these functions
// define; the SIMD kernels reproduce them lane by lane, so each formula is chosen to fit 16-bit lanes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu::raster {

// Four 8-bit channels, as stored in A8R8G8B8: b is byte 0, a is byte 3.
struct Color {
    uint32_t b, g, r, a;
};

inline Color Unpack(uint32_t argb) {
    return {argb & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, argb >> 24};
}
inline uint32_t Pack(const Color& c) { return c.b | (c.g << 8) | (c.r << 16) | (c.a << 24); }

// x * y / 255 rounded to nearest, for x, y in 0..255.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t Expand5(uint32_t v) { return (v << 3) | (v >> 2); }
inline uint32_t Expand6(uint32_t v) { return (v << 2) | (v >> 4); }
inline uint32_t Expand4(uint32_t v) { return v * 17; }

inline int BytesPerPixel(Format f) {
    switch (f) {
        case kFmtA8R8G8B8:
        case kFmtX8R8G8B8:
            return 4;
        case kFmtR5G6B5:
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5:
        case kFmtA4R4G4B4:
        case kFmtX4R4G4B4:
        case kFmtA8L8:
        case kFmtD16:
        case kFmtD16Lockable:
            return 2;
        case kFmtA8:
        case kFmtL8:
            return 1;
        default:
            return 0;
    }
}

inline bool IsTextureFormat(Format f) {
    return BytesPerPixel(f) != 0 && f != kFmtD16 && f != kFmtD16Lockable;
}
inline bool IsTargetFormat(Format f) { return f == kFmtA8R8G8B8 || f == kFmtX8R8G8B8 || f == kFmtR5G6B5; }
inline bool IsDepthFormat(Format f) { return f == kFmtD16 || f == kFmtD16Lockable; }

// One texel of a texture in any of the supported formats, as A8R8G8B8.
inline uint32_t ReadTexel(const RasterImage& img, int x, int y) {
    const uint8_t* row = img.bits + static_cast<intptr_t>(y) * img.pitch;
    uint16_t w = 0;
    switch (img.format) {
        case kFmtA8R8G8B8: {
            uint32_t v;
            std::memcpy(&v, row + x * 4, 4);
            return v;
        }
        case kFmtX8R8G8B8: {
            uint32_t v;
            std::memcpy(&v, row + x * 4, 4);
            return v | 0xFF000000u;
        }
        case kFmtR5G6B5:
            std::memcpy(&w, row + x * 2, 2);
            return 0xFF000000u | (Expand5(w >> 11) << 16) | (Expand6((w >> 5) & 63) << 8) | Expand5(w & 31);
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5: {
            std::memcpy(&w, row + x * 2, 2);
            uint32_t a = (img.format == kFmtX1R5G5B5 || (w & 0x8000)) ? 0xFF : 0;
            return (a << 24) | (Expand5((w >> 10) & 31) << 16) | (Expand5((w >> 5) & 31) << 8) |
                   Expand5(w & 31);
        }
        case kFmtA4R4G4B4:
        case kFmtX4R4G4B4: {
            std::memcpy(&w, row + x * 2, 2);
            uint32_t a = img.format == kFmtX4R4G4B4 ? 0xFF : Expand4(w >> 12);
            return (a << 24) | (Expand4((w >> 8) & 15) << 16) | (Expand4((w >> 4) & 15) << 8) |
                   Expand4(w & 15);
        }
        case kFmtA8:
            return static_cast<uint32_t>(row[x]) << 24;
        case kFmtL8:
            return 0xFF000000u | row[x] * 0x010101u;
        case kFmtA8L8:
            std::memcpy(&w, row + x * 2, 2);
            return (static_cast<uint32_t>(w >> 8) << 24) | (w & 0xFF) * 0x010101u;
        default:
            return 0;
    }
}

// A render-target pixel as A8R8G8B8 (formats without alpha read as alpha 255).
inline uint32_t ReadTarget(Format f, const uint8_t* p) {
    if (f == kFmtR5G6B5) {
        uint16_t w;
        std::memcpy(&w, p, 2);
        return 0xFF000000u | (Expand5(w >> 11) << 16) | (Expand6((w >> 5) & 63) << 8) | Expand5(w & 31);
    }
    uint32_t v;
    std::memcpy(&v, p, 4);
    return f == kFmtX8R8G8B8 ? (v | 0xFF000000u) : v;
}

// Stores an A8R8G8B8 colour into a render-target pixel; channels whose bit is clear in `mask`
// (red 1, green 2, blue 4, alpha 8) keep what the pixel held. X8R8G8B8 stores 0xFF in its unused
// byte; R5G6B5 keeps the high bits of each channel.
inline void WriteTarget(Format f, uint8_t* p, uint32_t argb, uint32_t mask) {
    if (f == kFmtR5G6B5) {
        uint16_t v = static_cast<uint16_t>((((argb >> 19) & 31) << 11) | (((argb >> 10) & 63) << 5) |
                                           ((argb >> 3) & 31));
        if ((mask & 7) != 7) {
            uint16_t old;
            std::memcpy(&old, p, 2);
            uint16_t keep = static_cast<uint16_t>(((mask & kColorWriteRed) ? 0 : 0xF800) |
                                                  ((mask & kColorWriteGreen) ? 0 : 0x07E0) |
                                                  ((mask & kColorWriteBlue) ? 0 : 0x001F));
            v = static_cast<uint16_t>((v & ~keep) | (old & keep));
        }
        std::memcpy(p, &v, 2);
        return;
    }
    if ((mask & 15) != 15) {
        uint32_t old;
        std::memcpy(&old, p, 4);
        uint32_t keep =
            ((mask & kColorWriteRed) ? 0 : 0x00FF0000u) | ((mask & kColorWriteGreen) ? 0 : 0x0000FF00u) |
            ((mask & kColorWriteBlue) ? 0 : 0x000000FFu) | ((mask & kColorWriteAlpha) ? 0 : 0xFF000000u);
        argb = (argb & ~keep) | (old & keep);
    }
    if (f == kFmtX8R8G8B8) argb |= 0xFF000000u;
    std::memcpy(p, &argb, 4);
}

inline uint32_t ConvertClearColor(Format f, uint32_t argb) {
    if (f == kFmtR5G6B5) return (((argb >> 19) & 31) << 11) | (((argb >> 10) & 63) << 5) | ((argb >> 3) & 31);
    if (f == kFmtX8R8G8B8) return argb | 0xFF000000u;
    return argb;
}

inline bool Compare(uint32_t func, uint32_t value, uint32_t ref) {
    switch (func) {
        case kCmpNever:
            return false;
        case kCmpLess:
            return value < ref;
        case kCmpEqual:
            return value == ref;
        case kCmpLessEqual:
            return value <= ref;
        case kCmpGreater:
            return value > ref;
        case kCmpNotEqual:
            return value != ref;
        case kCmpGreaterEqual:
            return value >= ref;
        default:
            return true;
    }
}

// A texel index brought into [0, size) by the address mode; -1 means "outside" (border colour).
inline int AddressTexel(int i, int size, uint32_t mode) {
    switch (mode) {
        case kTaddressClamp:
            return std::clamp(i, 0, size - 1);
        case kTaddressBorder:
            return (i < 0 || i >= size) ? -1 : i;
        case kTaddressMirror: {
            int m = i % (2 * size);
            if (m < 0) m += 2 * size;
            return m < size ? m : 2 * size - 1 - m;
        }
        case kTaddressMirrorOnce: {
            int m = i < 0 ? -1 - i : i;
            return std::min(m, size - 1);
        }
        default: {  // wrap
            int m = i % size;
            return m < 0 ? m + size : m;
        }
    }
}

// Bilinear filter of four texels with 8-bit weights fu, fv (the fractions of the texel position
// past the texel centre of t00): each step is a weighted sum of two channels rounded to 8 bits.
inline uint32_t Lerp8(uint32_t a, uint32_t b, uint32_t f) { return (a * (256 - f) + b * f + 128) >> 8; }

inline uint32_t Bilinear(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fu, uint32_t fv) {
    uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) {
        uint32_t h0 = Lerp8((t00 >> s) & 0xFF, (t10 >> s) & 0xFF, fu);
        uint32_t h1 = Lerp8((t01 >> s) & 0xFF, (t11 >> s) & 0xFF, fu);
        out |= Lerp8(h0, h1, fv) << s;
    }
    return out;
}

// One blend factor for one channel; `channel` 3 is alpha.
inline uint32_t BlendFactor(uint32_t factor, const Color& s, const Color& d, const Color& constant,
                            int channel) {
    auto ch = [channel](const Color& c) {
        return channel == 0 ? c.b : channel == 1 ? c.g : channel == 2 ? c.r : c.a;
    };
    switch (factor) {
        case kBlendZero:
            return 0;
        case kBlendOne:
            return 255;
        case kBlendSrcColor:
            return ch(s);
        case kBlendInvSrcColor:
            return 255 - ch(s);
        case kBlendSrcAlpha:
            return s.a;
        case kBlendInvSrcAlpha:
            return 255 - s.a;
        case kBlendDestAlpha:
            return d.a;
        case kBlendInvDestAlpha:
            return 255 - d.a;
        case kBlendDestColor:
            return ch(d);
        case kBlendInvDestColor:
            return 255 - ch(d);
        case kBlendSrcAlphaSat:
            return channel == 3 ? 255 : std::min(s.a, 255 - d.a);
        case kBlendBlendFactor:
            return ch(constant);
        case kBlendInvBlendFactor:
            return 255 - ch(constant);
        default:
            return 255;
    }
}

// src op dst with the factors of the render states; BOTHSRCALPHA and BOTHINVSRCALPHA are resolved
// by the caller into a source and destination factor.
inline uint32_t Blend(uint32_t src, uint32_t dst, uint32_t srcFactor, uint32_t dstFactor, uint32_t op,
                      uint32_t blendFactor) {
    Color s = Unpack(src), d = Unpack(dst), k = Unpack(blendFactor);
    uint32_t sc[4] = {s.b, s.g, s.r, s.a}, dc[4] = {d.b, d.g, d.r, d.a}, out[4];
    for (int c = 0; c < 4; ++c) {
        uint32_t a = Mul255(sc[c], BlendFactor(srcFactor, s, d, k, c));
        uint32_t b = Mul255(dc[c], BlendFactor(dstFactor, s, d, k, c));
        switch (op) {
            case kBlendOpSubtract:
                out[c] = a > b ? a - b : 0;
                break;
            case kBlendOpRevSubtract:
                out[c] = b > a ? b - a : 0;
                break;
            case kBlendOpMin:
                out[c] = std::min(sc[c], dc[c]);
                break;
            case kBlendOpMax:
                out[c] = std::max(sc[c], dc[c]);
                break;
            default:
                out[c] = std::min(a + b, 255u);
                break;
        }
    }
    return out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24);
}

}  // namespace plat::gpu::raster
