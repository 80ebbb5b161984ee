#include "platform/gpu/RasterKernel.h"

#include <cstring>
#include <limits>

#include "platform/gpu/RasterPixel.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define RASTER_HAVE_X86 1
#else
#define RASTER_HAVE_X86 0
#endif

namespace plat::gpu::raster {

namespace {

bool IsPow2(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The stage-0 argument as a kernel source, or false when it is one the kernels don't compute.
bool ArgSource(uint32_t arg, bool* texture) {
    if (arg == kTaTexture) {
        *texture = true;
        return true;
    }
    if (arg == kTaDiffuse || arg == kTaCurrent) {  // current is the diffuse colour at stage 0
        *texture = false;
        return true;
    }
    return false;
}

bool ResolveMode(uint32_t op, uint32_t arg1, uint32_t arg2, StageMode* mode) {
    bool t1 = false, t2 = false;
    switch (op) {
        case kTopSelectArg1:
            if (!ArgSource(arg1, &t1)) return false;
            *mode = t1 ? StageMode::kTexture : StageMode::kDiffuse;
            return true;
        case kTopSelectArg2:
            if (!ArgSource(arg2, &t2)) return false;
            *mode = t2 ? StageMode::kTexture : StageMode::kDiffuse;
            return true;
        case kTopModulate:
            if (!ArgSource(arg1, &t1) || !ArgSource(arg2, &t2) || t1 == t2) return false;
            *mode = StageMode::kModulate;
            return true;
        default:
            return false;
    }
}

bool KernelFactor(uint32_t f) {
    switch (f) {
        case kBlendZero:
        case kBlendOne:
        case kBlendSrcColor:
        case kBlendInvSrcColor:
        case kBlendSrcAlpha:
        case kBlendInvSrcAlpha:
        case kBlendDestAlpha:
        case kBlendInvDestAlpha:
        case kBlendDestColor:
        case kBlendInvDestColor:
            return true;
        default:
            return false;
    }
}

bool FitsInt32(const Plane& pl, const Triangle& t) {
    const int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    const int xs[2] = {t.bx0, t.bx1 - 1}, ys[2] = {t.by0, t.by1 - 1};
    for (int x : xs)
        for (int y : ys) {
            int64_t v = pl.At(x, y);
            if (v < lo || v > hi) return false;
        }
    return true;
}

#if RASTER_HAVE_X86

#define RK_TARGET __attribute__((target("avx2")))
#define RK_INLINE __attribute__((target("avx2"), always_inline)) inline

RK_INLINE __m256i Mul255(__m256i a, __m256i b) {
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

RK_INLINE __m256i Lerp8(__m256i a, __m256i b, __m256i w, __m256i iw) {
    __m256i s = _mm256_add_epi16(_mm256_mullo_epi16(a, iw), _mm256_mullo_epi16(b, w));
    return _mm256_srli_epi16(_mm256_add_epi16(s, _mm256_set1_epi16(128)), 8);
}

RK_INLINE __m256i AlphaBroadcast(__m256i v) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF);
}

RK_INLINE __m256i Inv(__m256i v) { return _mm256_sub_epi16(_mm256_set1_epi16(255), v); }

// x times the blend factor, for 16-bit channels of src s and dst d.
RK_INLINE __m256i Term(uint32_t factor, __m256i x, __m256i s, __m256i d) {
    switch (factor) {
        case kBlendZero:
            return _mm256_setzero_si256();
        case kBlendSrcColor:
            return Mul255(x, s);
        case kBlendInvSrcColor:
            return Mul255(x, Inv(s));
        case kBlendSrcAlpha:
            return Mul255(x, AlphaBroadcast(s));
        case kBlendInvSrcAlpha:
            return Mul255(x, Inv(AlphaBroadcast(s)));
        case kBlendDestAlpha:
            return Mul255(x, AlphaBroadcast(d));
        case kBlendInvDestAlpha:
            return Mul255(x, Inv(AlphaBroadcast(d)));
        case kBlendDestColor:
            return Mul255(x, d);
        case kBlendInvDestColor:
            return Mul255(x, Inv(d));
        default:  // one
            return x;
    }
}

RK_INLINE __m256i BlendHalf(const Pipeline& p, __m256i s, __m256i d) {
    __m256i st = Term(p.srcBlend, s, s, d);
    __m256i dt = Term(p.dstBlend, d, s, d);
    switch (p.blendOp) {
        case kBlendOpSubtract:
            return _mm256_subs_epu16(st, dt);
        case kBlendOpRevSubtract:
            return _mm256_subs_epu16(dt, st);
        default:
            return _mm256_adds_epu16(st, dt);  // the pack saturates to 255
    }
}

// Comparison of non-negative 32-bit lanes by a comparison function; all ones where it holds.
RK_INLINE __m256i CompareLanes(uint32_t func, __m256i v, __m256i ref) {
    const __m256i ones = _mm256_set1_epi32(-1);
    switch (func) {
        case kCmpNever:
            return _mm256_setzero_si256();
        case kCmpLess:
            return _mm256_cmpgt_epi32(ref, v);
        case kCmpEqual:
            return _mm256_cmpeq_epi32(v, ref);
        case kCmpLessEqual:
            return _mm256_xor_si256(_mm256_cmpgt_epi32(v, ref), ones);
        case kCmpGreater:
            return _mm256_cmpgt_epi32(v, ref);
        case kCmpNotEqual:
            return _mm256_xor_si256(_mm256_cmpeq_epi32(v, ref), ones);
        case kCmpGreaterEqual:
            return _mm256_xor_si256(_mm256_cmpgt_epi32(ref, v), ones);
        default:
            return ones;
    }
}

RK_INLINE __m256i Address(__m256i i, bool wrap, int size) {
    if (wrap) return _mm256_and_si256(i, _mm256_set1_epi32(size - 1));
    return _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), _mm256_set1_epi32(size - 1));
}

RK_INLINE __m256i Clamp255(__m256i v) {
    return _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), _mm256_setzero_si256()),
                            _mm256_set1_epi32(255));
}

RK_INLINE __m256i LaneStart(const Plane& pl, int x, int y, __m256i lane) {
    return _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(pl.At(x, y))),
                            _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int32_t>(pl.a))));
}

RK_INLINE __m256i LaneStep(const Plane& pl) { return _mm256_set1_epi32(static_cast<int32_t>(pl.a * 8)); }

// Filter: 0 no texture (transparent black), 1 point, 2 linear.
template <int kFilter, bool kGouraud, bool kBlend, bool kDepth>
RK_TARGET void RowAvx2(const KernelPlan& k, const KernelTriangle& kt, int py, int x0, int x1) {
    const Pipeline& p = *k.pipeline;
    const Triangle& t = *kt.t;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
    const __m256i bcastLo = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0,
                                             -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
    const __m256i bcastHi = _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1, 8,
                                             -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1);

    const RasterImage& target = *p.target;
    uint32_t* dst = reinterpret_cast<uint32_t*>(target.bits + static_cast<intptr_t>(py) * target.pitch) + x0;
    uint16_t* zrow = nullptr;
    if constexpr (kDepth)
        zrow = reinterpret_cast<uint16_t*>(p.depth->bits + static_cast<intptr_t>(py) * p.depth->pitch) + x0;

    __m256i u = zero, v = zero, du = zero, dv = zero;
    const uint8_t* texBits = nullptr;
    __m256i pitch = zero;
    int texW = 1, texH = 1;
    if constexpr (kFilter != 0) {
        u = LaneStart(t.tex[0][0], x0, py, lane);
        v = LaneStart(t.tex[0][1], x0, py, lane);
        du = LaneStep(t.tex[0][0]);
        dv = LaneStep(t.tex[0][1]);
        texBits = k.texture->bits;
        pitch = _mm256_set1_epi32(k.texture->pitch);
        texW = k.texture->width;
        texH = k.texture->height;
    }
    __m256i cb = zero, cg = zero, cr = zero, ca = zero, dcb = zero, dcg = zero, dcr = zero, dca = zero;
    if constexpr (kGouraud) {
        cb = LaneStart(t.color[0], x0, py, lane);
        cg = LaneStart(t.color[1], x0, py, lane);
        cr = LaneStart(t.color[2], x0, py, lane);
        ca = LaneStart(t.color[3], x0, py, lane);
        dcb = LaneStep(t.color[0]);
        dcg = LaneStep(t.color[1]);
        dcr = LaneStep(t.color[2]);
        dca = LaneStep(t.color[3]);
    }
    __m256i z = zero, dz = zero;
    if constexpr (kDepth) {
        z = LaneStart(t.z, x0, py, lane);
        dz = LaneStep(t.z);
    }
    const __m256i diffuseConst = _mm256_set1_epi32(static_cast<int32_t>(kt.color));
    const __m256i alphaRef = _mm256_set1_epi32(static_cast<int32_t>(p.alphaRef));
    const StageMode colorMode = k.colorMode, alphaMode = k.alphaMode;
    const bool needModulate = colorMode == StageMode::kModulate || alphaMode == StageMode::kModulate;
    const bool mixModes = colorMode != alphaMode;
    const bool preset1 =
        kBlend && p.srcBlend == kBlendSrcAlpha && p.dstBlend == kBlendInvSrcAlpha && p.blendOp == kBlendOpAdd;

    for (int x = x0; x < x1; x += 8) {
        const int n = x1 - x < 8 ? x1 - x : 8;
        const __m256i inSpan = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), lane);

        // Depth first: a row of hidden pixels costs no texturing.
        __m256i pass = inSpan;
        __m256i zNew = zero, zOld = zero;
        if constexpr (kDepth) {
            zNew =
                _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(z, 15), zero), _mm256_set1_epi32(65535));
            if (n == 8) {
                zOld = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zrow)));
            } else {
                uint16_t tmp[8] = {};
                std::memcpy(tmp, zrow, static_cast<size_t>(n) * 2);
                zOld = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tmp)));
            }
            pass = _mm256_and_si256(pass, CompareLanes(p.zFunc, zNew, zOld));
        }

        if (_mm256_movemask_ps(_mm256_castsi256_ps(pass)) != 0) {
            // Texel colour of the eight pixels: packed, and in 16-bit halves when filtered.
            __m256i tex = zero, texLo = zero, texHi = zero;
            if constexpr (kFilter == 1) {
                __m256i iu = Address(_mm256_srai_epi32(u, 16), k.wrapU, texW);
                __m256i iv = Address(_mm256_srai_epi32(v, 16), k.wrapV, texH);
                __m256i off = _mm256_add_epi32(_mm256_mullo_epi32(iv, pitch), _mm256_slli_epi32(iu, 2));
                tex = _mm256_i32gather_epi32(reinterpret_cast<const int*>(texBits), off, 1);
                if (k.textureX8) tex = _mm256_or_si256(tex, alphaBits);
                if (needModulate) {
                    texLo = _mm256_unpacklo_epi8(tex, zero);
                    texHi = _mm256_unpackhi_epi8(tex, zero);
                }
            } else if constexpr (kFilter == 2) {
                __m256i iu0 = _mm256_srai_epi32(u, 16), iv0 = _mm256_srai_epi32(v, 16);
                __m256i fu = _mm256_and_si256(_mm256_srli_epi32(u, 8), _mm256_set1_epi32(255));
                __m256i fv = _mm256_and_si256(_mm256_srli_epi32(v, 8), _mm256_set1_epi32(255));
                __m256i iu1 = Address(_mm256_add_epi32(iu0, _mm256_set1_epi32(1)), k.wrapU, texW);
                __m256i iv1 = Address(_mm256_add_epi32(iv0, _mm256_set1_epi32(1)), k.wrapV, texH);
                iu0 = Address(iu0, k.wrapU, texW);
                iv0 = Address(iv0, k.wrapV, texH);
                __m256i row0 = _mm256_mullo_epi32(iv0, pitch), row1 = _mm256_mullo_epi32(iv1, pitch);
                __m256i c0 = _mm256_slli_epi32(iu0, 2), c1 = _mm256_slli_epi32(iu1, 2);
                const int* base = reinterpret_cast<const int*>(texBits);
                __m256i t00 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row0, c0), 1);
                __m256i t10 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row0, c1), 1);
                __m256i t01 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row1, c0), 1);
                __m256i t11 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row1, c1), 1);
                __m256i wuLo = _mm256_shuffle_epi8(fu, bcastLo), wuHi = _mm256_shuffle_epi8(fu, bcastHi);
                __m256i wvLo = _mm256_shuffle_epi8(fv, bcastLo), wvHi = _mm256_shuffle_epi8(fv, bcastHi);
                const __m256i w256 = _mm256_set1_epi16(256);
                __m256i iwuLo = _mm256_sub_epi16(w256, wuLo), iwuHi = _mm256_sub_epi16(w256, wuHi);
                __m256i iwvLo = _mm256_sub_epi16(w256, wvLo), iwvHi = _mm256_sub_epi16(w256, wvHi);
                __m256i h0 =
                    Lerp8(_mm256_unpacklo_epi8(t00, zero), _mm256_unpacklo_epi8(t10, zero), wuLo, iwuLo);
                __m256i h1 =
                    Lerp8(_mm256_unpacklo_epi8(t01, zero), _mm256_unpacklo_epi8(t11, zero), wuLo, iwuLo);
                texLo = Lerp8(h0, h1, wvLo, iwvLo);
                h0 = Lerp8(_mm256_unpackhi_epi8(t00, zero), _mm256_unpackhi_epi8(t10, zero), wuHi, iwuHi);
                h1 = Lerp8(_mm256_unpackhi_epi8(t01, zero), _mm256_unpackhi_epi8(t11, zero), wuHi, iwuHi);
                texHi = Lerp8(h0, h1, wvHi, iwvHi);
                tex = _mm256_packus_epi16(texLo, texHi);
                if (k.textureX8) {
                    // Alpha 255 at all four texels filters to 255.
                    tex = _mm256_or_si256(tex, alphaBits);
                    texLo = _mm256_unpacklo_epi8(tex, zero);
                    texHi = _mm256_unpackhi_epi8(tex, zero);
                }
            }

            __m256i diffuse = diffuseConst;
            if constexpr (kGouraud) {
                diffuse = _mm256_or_si256(_mm256_or_si256(Clamp255(cb), _mm256_slli_epi32(Clamp255(cg), 8)),
                                          _mm256_or_si256(_mm256_slli_epi32(Clamp255(cr), 16),
                                                          _mm256_slli_epi32(Clamp255(ca), 24)));
            }
            __m256i modulated = zero;
            if (needModulate) {
                __m256i lo = Mul255(texLo, _mm256_unpacklo_epi8(diffuse, zero));
                __m256i hi = Mul255(texHi, _mm256_unpackhi_epi8(diffuse, zero));
                modulated = _mm256_packus_epi16(lo, hi);
            }
            const __m256i byColor = colorMode == StageMode::kDiffuse   ? diffuse
                                    : colorMode == StageMode::kTexture ? tex
                                                                       : modulated;
            __m256i src = byColor;
            if (mixModes) {
                const __m256i byAlpha = alphaMode == StageMode::kDiffuse   ? diffuse
                                        : alphaMode == StageMode::kTexture ? tex
                                                                           : modulated;
                src = _mm256_blendv_epi8(byColor, byAlpha, alphaBits);
            }

            if (p.alphaTest)
                pass =
                    _mm256_and_si256(pass, CompareLanes(p.alphaFunc, _mm256_srli_epi32(src, 24), alphaRef));
            const int passBits = _mm256_movemask_ps(_mm256_castsi256_ps(pass));

            if (passBits != 0) {
                if constexpr (kDepth) {
                    if (p.zWrite) {
                        __m256i zOut = _mm256_blendv_epi8(zOld, zNew, pass);
                        __m128i packed = _mm256_castsi256_si128(
                            _mm256_permute4x64_epi64(_mm256_packus_epi32(zOut, zOut), 0x08));
                        if (n == 8) {
                            _mm_storeu_si128(reinterpret_cast<__m128i*>(zrow), packed);
                        } else {
                            uint16_t tmp[8];
                            _mm_storeu_si128(reinterpret_cast<__m128i*>(tmp), packed);
                            std::memcpy(zrow, tmp, static_cast<size_t>(n) * 2);
                        }
                    }
                }
                __m256i out = src;
                bool store = true;
                if constexpr (kBlend) {
                    const __m256i srcAlpha = _mm256_srli_epi32(src, 24);
                    const int opaque = _mm256_movemask_ps(
                        _mm256_castsi256_ps(_mm256_cmpeq_epi32(srcAlpha, _mm256_set1_epi32(255))));
                    const int clear =
                        _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(srcAlpha, zero)));
                    if (preset1 && (opaque & passBits) == passBits) {
                        out = src;  // s * 1 + d * 0
                    } else if (preset1 && (clear & passBits) == passBits) {
                        // s * 0 + d * 1 leaves the pixel as it is, but for the 0xFF that an
                        // X8R8G8B8 pixel gets on every write.
                        store = false;
                        if (k.targetX8) {
                            __m256i d =
                                n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst))
                                       : _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), inSpan);
                            store = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(
                                        _mm256_and_si256(d, alphaBits), alphaBits))) != 0xFF;
                            out = d;
                        }
                    } else {
                        __m256i d = n == 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst))
                                           : _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), inSpan);
                        if (k.targetX8) d = _mm256_or_si256(d, alphaBits);
                        __m256i lo =
                            BlendHalf(p, _mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(d, zero));
                        __m256i hi =
                            BlendHalf(p, _mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(d, zero));
                        out = _mm256_packus_epi16(lo, hi);
                    }
                }
                if (store) {
                    if (k.targetX8) out = _mm256_or_si256(out, alphaBits);
                    if (passBits == 0xFF) {
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
                    } else {
                        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), pass, out);
                    }
                }
            }
        }

        dst += 8;
        if constexpr (kDepth) {
            zrow += 8;
            z = _mm256_add_epi32(z, dz);
        }
        if constexpr (kFilter != 0) {
            u = _mm256_add_epi32(u, du);
            v = _mm256_add_epi32(v, dv);
        }
        if constexpr (kGouraud) {
            cb = _mm256_add_epi32(cb, dcb);
            cg = _mm256_add_epi32(cg, dcg);
            cr = _mm256_add_epi32(cr, dcr);
            ca = _mm256_add_epi32(ca, dca);
        }
    }
}

template <int kFilter, bool kGouraud, bool kBlend>
RowKernel PickDepth(bool depth) {
    return depth ? &RowAvx2<kFilter, kGouraud, kBlend, true> : &RowAvx2<kFilter, kGouraud, kBlend, false>;
}

template <int kFilter, bool kGouraud>
RowKernel PickBlend(bool blend, bool depth) {
    return blend ? PickDepth<kFilter, kGouraud, true>(depth) : PickDepth<kFilter, kGouraud, false>(depth);
}

template <int kFilter>
RowKernel PickGouraud(bool gouraud, bool blend, bool depth) {
    return gouraud ? PickBlend<kFilter, true>(blend, depth) : PickBlend<kFilter, false>(blend, depth);
}

#endif  // RASTER_HAVE_X86

}  // namespace

bool KernelsSupported() {
#if RASTER_HAVE_X86
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
#else
    return false;
#endif
}

KernelPlan PlanKernels(const Pipeline& p) {
    KernelPlan k;
    k.pipeline = &p;
    if (!KernelsSupported()) return k;
    const Format tf = p.target->format;
    if ((tf != kFmtA8R8G8B8 && tf != kFmtX8R8G8B8) || p.writeMask != 15) return k;
    if ((reinterpret_cast<uintptr_t>(p.target->bits) & 3) || (p.target->pitch & 3)) return k;
    k.targetX8 = tf == kFmtX8R8G8B8;
    if (p.stageCount > 1) return k;
    if (p.stageCount == 1) {
        const Stage& s = p.stages[0];
        if (!ResolveMode(s.colorOp, s.colorArg1, s.colorArg2, &k.colorMode)) return k;
        if (s.alphaOp == kTopDisable) {
            k.alphaMode = StageMode::kDiffuse;
        } else if (!ResolveMode(s.alphaOp, s.alphaArg1, s.alphaArg2, &k.alphaMode)) {
            return k;
        }
    }
    k.sampled = k.colorMode != StageMode::kDiffuse || k.alphaMode != StageMode::kDiffuse;
    if (k.sampled) {
        const Sampler& smp = p.samplers[0];
        k.texture = smp.image;
        if (k.texture) {
            const RasterImage& img = *k.texture;
            if (img.format != kFmtA8R8G8B8 && img.format != kFmtX8R8G8B8) return k;
            if (img.pitch < 0 || int64_t(img.pitch) * img.height > std::numeric_limits<int32_t>::max())
                return k;
            k.textureX8 = img.format == kFmtX8R8G8B8;
            auto mode = [](uint32_t m, int size, bool* wrap) {
                if (m == kTaddressClamp) {
                    *wrap = false;
                    return true;
                }
                if (m == kTaddressWrap && IsPow2(size)) {
                    *wrap = true;
                    return true;
                }
                return false;
            };
            if (!mode(smp.addressU, img.width, &k.wrapU) || !mode(smp.addressV, img.height, &k.wrapV))
                return k;
        }
    }
    if (p.blend) {
        if (!KernelFactor(p.srcBlend) || !KernelFactor(p.dstBlend)) return k;
        if (p.blendOp != kBlendOpAdd && p.blendOp != kBlendOpSubtract && p.blendOp != kBlendOpRevSubtract)
            return k;
    }
    if (p.depth && ((reinterpret_cast<uintptr_t>(p.depth->bits) & 1) || (p.depth->pitch & 1))) return k;
    k.usable = true;
    return k;
}

RowKernel SelectKernel(const KernelPlan& k, const Triangle& t, KernelTriangle* out) {
#if RASTER_HAVE_X86
    if (!k.usable || t.perspective) return nullptr;
    out->t = &t;
    const bool textured = k.sampled && k.texture;
    if (textured && (!FitsInt32(t.tex[0][0], t) || !FitsInt32(t.tex[0][1], t))) return nullptr;
    if (k.pipeline->depth && !FitsInt32(t.z, t)) return nullptr;
    out->gouraud = false;
    for (const Plane& c : t.color) out->gouraud |= c.a != 0 || c.b != 0;
    if (out->gouraud) {
        for (const Plane& c : t.color)
            if (!FitsInt32(c, t)) return nullptr;
    } else {
        uint32_t packed = 0;
        for (int ch = 0; ch < 4; ++ch) {
            int64_t v = t.color[ch].c >> 16;
            packed |= static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v) << (8 * ch);
        }
        out->color = packed;
    }
    out->filter = textured ? t.filter[0] : 0;
    const bool blend = k.pipeline->blend, depth = k.pipeline->depth != nullptr;
    switch (textured ? (t.filter[0] == kTexfLinear ? 2 : 1) : 0) {
        case 1:
            return PickGouraud<1>(out->gouraud, blend, depth);
        case 2:
            return PickGouraud<2>(out->gouraud, blend, depth);
        default:
            return PickGouraud<0>(out->gouraud, blend, depth);
    }
#else
    (void)k;
    (void)t;
    (void)out;
    return nullptr;
#endif
}

}  // namespace plat::gpu::raster
