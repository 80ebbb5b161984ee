#include "platform/gpu/RasterKernel.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <vector>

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

thread_local uint64_t rectangleDraws = 0, rectangleDrawsWide = 0;
std::atomic<bool> wideAllowed{true};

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

// (t + (t >> 8)) >> 8 with t = a * b + 128 equals (t * 257) >> 16 for every t below 65536.
RK_INLINE __m256i Mul255(__m256i a, __m256i b) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

// (a * (256 - w) + b * w + 128) >> 8 for 8-bit a, b and w, taking w128 = w * 128: that is
// a + floor(((b - a) * w + 128) / 256), and the rounding high product of (b - a) and w * 128 is
// floor(((b - a) * w * 128 + 2^14) / 2^15), the same quotient: one product and two sums.
RK_INLINE __m256i Lerp8(__m256i a, __m256i b, __m256i w128) {
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), w128));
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

RK_INLINE __m256i BlendHalf(uint32_t srcBlend, uint32_t dstBlend, uint32_t op, __m256i s, __m256i d) {
    const __m256i st = Term(srcBlend, s, s, d);
    const __m256i dt = Term(dstBlend, d, s, d);
    switch (op) {
        case kBlendOpSubtract:
            return _mm256_subs_epu16(st, dt);
        case kBlendOpRevSubtract:
            return _mm256_subs_epu16(dt, st);
        default:
            return _mm256_adds_epu16(st, dt);  // the pack saturates to 255
    }
}

// All lanes in 0..limit.
RK_INLINE bool InWindow(__m256i idx, int limit) {
    const __m256i lim = _mm256_set1_epi32(limit);
    return _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_max_epu32(idx, lim), lim))) ==
           0xFF;
}

RK_INLINE __m256i Address(__m256i i, bool wrap, int size) {
    if (wrap) return _mm256_and_si256(i, _mm256_set1_epi32(size - 1));
    return _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), _mm256_set1_epi32(size - 1));
}

RK_INLINE __m256i Clamp255(__m256i v) {
    return _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), _mm256_setzero_si256()),
                            _mm256_set1_epi32(255));
}

// Eight texels picked from sixteen consecutive ones by index 0..15.
RK_INLINE __m256i Pick16(__m256i lo, __m256i hi, __m256i idx) {
    // Bit 3 of the index, moved to the sign bit, chooses the upper eight.
    return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(_mm256_permutevar8x32_epi32(lo, idx)),
                                                _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(hi, idx)),
                                                _mm256_castsi256_ps(_mm256_slli_epi32(idx, 28))));
}

// Eight R5G6B5 pixels (the first n) as A8R8G8B8 with alpha 255, the bits widened by repeating
// their top bits.
RK_INLINE __m256i Load565(const uint16_t* p, int n) {
    __m128i raw;
    if (n == 8) {
        raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    } else {
        uint16_t tmp[8] = {};
        std::memcpy(tmp, p, static_cast<size_t>(n) * 2);
        raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tmp));
    }
    const __m256i v = _mm256_cvtepu16_epi32(raw);
    const __m256i m5 = _mm256_set1_epi32(31), m6 = _mm256_set1_epi32(63);
    __m256i r = _mm256_and_si256(_mm256_srli_epi32(v, 11), m5);
    __m256i g = _mm256_and_si256(_mm256_srli_epi32(v, 5), m6);
    __m256i b = _mm256_and_si256(v, m5);
    r = _mm256_or_si256(_mm256_slli_epi32(r, 3), _mm256_srli_epi32(r, 2));
    g = _mm256_or_si256(_mm256_slli_epi32(g, 2), _mm256_srli_epi32(g, 4));
    b = _mm256_or_si256(_mm256_slli_epi32(b, 3), _mm256_srli_epi32(b, 2));
    return _mm256_or_si256(
        _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u)),
        _mm256_or_si256(_mm256_slli_epi32(r, 16), _mm256_or_si256(_mm256_slli_epi32(g, 8), b)));
}

// The first n of eight A8R8G8B8 pixels stored as R5G6B5 (the high bits of each channel).
RK_INLINE void Store565(uint16_t* p, __m256i argb, int n) {
    const __m256i r = _mm256_and_si256(_mm256_srli_epi32(argb, 19), _mm256_set1_epi32(31));
    const __m256i g = _mm256_and_si256(_mm256_srli_epi32(argb, 10), _mm256_set1_epi32(63));
    const __m256i b = _mm256_and_si256(_mm256_srli_epi32(argb, 3), _mm256_set1_epi32(31));
    const __m256i v = _mm256_or_si256(_mm256_slli_epi32(r, 11), _mm256_or_si256(_mm256_slli_epi32(g, 5), b));
    const __m128i packed = _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0x08));
    if (n == 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), packed);
    } else {
        uint16_t tmp[8];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(tmp), packed);
        std::memcpy(p, tmp, static_cast<size_t>(n) * 2);
    }
}

// The first texel of a window of sixteen that holds lanes from `first` on, kept inside the row.
inline int WindowBase(int first, int shift, int width) {
    const int base = first - shift;
    return base + 16 <= width ? base : width - 16;
}

// The texel index brought into the texture by wrap (power of two) or clamp.
inline int AddressScalar(int i, bool wrap, int size) {
    if (wrap) return i & (size - 1);
    return i < 0 ? 0 : i >= size ? size - 1 : i;
}

// Asks for the texels [iu, ie + 1] (either way round) of `rowCount` texture rows from row iv on.
// Out of the kernel's loop, whose registers it would otherwise take.
__attribute__((noinline)) void PrefetchTexels(const uint8_t* texBits, int texPitch, int texW, int texH,
                                              bool wrapU, bool wrapV, int rowCount, int iv, int iu, int ie) {
    int lo = std::min(iu, ie), hi = std::max(iu, ie) + 1;
    if (!wrapU) {
        lo = std::max(lo, 0);
        hi = std::min(hi, texW - 1);
    } else if (hi - lo >= texW) {
        lo = 0;
        hi = texW - 1;
    }
    if (lo > hi) return;
    for (int k = 0; k < rowCount; ++k) {
        const uint8_t* tr = texBits + static_cast<intptr_t>(AddressScalar(iv + k, wrapV, texH)) * texPitch;
        for (int i = lo;; i += 16) {
            const int j = std::min(i, hi);
            _mm_prefetch(reinterpret_cast<const char*>(tr + AddressScalar(j, wrapU, texW) * 4), _MM_HINT_T0);
            if (j == hi) break;
        }
    }
}

// Lane i of a plane at pixel x + i of row y, in wrapping 32-bit arithmetic: the triangle's values
// fit in 32 bits, so wrapping gives them exactly.
struct LanePlane {
    uint32_t a, b, c;
    __m256i laneOffsets;  // i * a
    __m256i step;         // 8 * a
};

RK_INLINE LanePlane MakeLanePlane(const Plane& pl) {
    LanePlane l;
    l.a = static_cast<uint32_t>(pl.a);
    l.b = static_cast<uint32_t>(pl.b);
    l.c = static_cast<uint32_t>(pl.c);
    l.laneOffsets = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                       _mm256_set1_epi32(static_cast<int32_t>(l.a)));
    l.step = _mm256_set1_epi32(static_cast<int32_t>(l.a * 8u));
    return l;
}

RK_INLINE uint32_t ValueAt(const LanePlane& l, int x, int y) {
    return l.c + l.a * static_cast<uint32_t>(x) + l.b * static_cast<uint32_t>(y);
}

RK_INLINE __m256i LanesAt(const LanePlane& l, int x, int y) {
    return _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(ValueAt(l, x, y))), l.laneOffsets);
}

// A comparison function as three lane masks: where v > ref, v == ref and v < ref pass.
struct CompareSel {
    __m256i gt, eq, lt;
};

RK_INLINE CompareSel MakeCompare(uint32_t func) {
    bool gt = false, eq = false, lt = false;
    switch (func) {
        case kCmpNever:
            break;
        case kCmpLess:
            lt = true;
            break;
        case kCmpEqual:
            eq = true;
            break;
        case kCmpLessEqual:
            lt = eq = true;
            break;
        case kCmpGreater:
            gt = true;
            break;
        case kCmpNotEqual:
            gt = lt = true;
            break;
        case kCmpGreaterEqual:
            gt = eq = true;
            break;
        default:
            gt = eq = lt = true;
            break;
    }
    return CompareSel{_mm256_set1_epi32(gt ? -1 : 0), _mm256_set1_epi32(eq ? -1 : 0),
                      _mm256_set1_epi32(lt ? -1 : 0)};
}

// Lanes of non-negative v and ref where the comparison holds.
RK_INLINE __m256i CompareAny(const CompareSel& c, __m256i v, __m256i ref) {
    const __m256i gt = _mm256_cmpgt_epi32(v, ref), eq = _mm256_cmpeq_epi32(v, ref);
    const __m256i lt = _mm256_andnot_si256(_mm256_or_si256(gt, eq), _mm256_set1_epi32(-1));
    return _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(gt, c.gt), _mm256_and_si256(eq, c.eq)),
                           _mm256_and_si256(lt, c.lt));
}

enum BlendKind { kNoBlend = 0, kPreset1 = 1, kAnyBlend = 2 };

// What a column of eight pixels of a filtered rectangle reads in every row: the texel window and the
// horizontal weights. base < 0: the texels are not in one window (gathered instead).
struct alignas(32) Column {
    __m256i idx, idx1, wuLo, wuHi;  // weights times 128
    int base;
    bool contiguous;  // (point sampling in a rectangle) texels base .. base + 7 in order
};

// Eight pixels' texels as 16-bit channels: the low and the high four.
struct alignas(32) Halves {
    __m256i lo, hi;
};

// Where eight pixels of a row read a texture row, for filtering across it.
struct Across {
    const Column* col;  // the rectangle's column, or null
    __m256i iu0;        // the texel left of each sample
    int windowShift, texW;
    bool wrapU;
    __m256i wuLo, wuHi;
};

// One texture row filtered across: a window of sixteen texels when the eight samples fit one,
// else gathered.
RK_INLINE Halves FilterAcross(const Across& a, const uint8_t* texRow) {
    __m256i ta, tb;
    if (a.col && a.col->base >= 0) {
        const __m256i* w = reinterpret_cast<const __m256i*>(texRow + a.col->base * 4);
        const __m256i wl = _mm256_loadu_si256(w), wh = _mm256_loadu_si256(w + 1);
        ta = Pick16(wl, wh, a.col->idx);
        tb = Pick16(wl, wh, a.col->idx1);
    } else {
        const int base = WindowBase(_mm256_cvtsi256_si32(a.iu0), a.windowShift, a.texW);
        const __m256i idx = _mm256_sub_epi32(a.iu0, _mm256_set1_epi32(base));
        if (base >= 0 && InWindow(idx, 14)) {
            const __m256i* w = reinterpret_cast<const __m256i*>(texRow + base * 4);
            const __m256i wl = _mm256_loadu_si256(w), wh = _mm256_loadu_si256(w + 1);
            ta = Pick16(wl, wh, idx);
            tb = Pick16(wl, wh, _mm256_add_epi32(idx, _mm256_set1_epi32(1)));
        } else {
            const __m256i c0 = _mm256_slli_epi32(Address(a.iu0, a.wrapU, a.texW), 2);
            const __m256i c1 =
                _mm256_slli_epi32(Address(_mm256_add_epi32(a.iu0, _mm256_set1_epi32(1)), a.wrapU, a.texW), 2);
            ta = _mm256_i32gather_epi32(reinterpret_cast<const int*>(texRow), c0, 1);
            tb = _mm256_i32gather_epi32(reinterpret_cast<const int*>(texRow), c1, 1);
        }
    }
    const __m256i zero = _mm256_setzero_si256();
    return Halves{Lerp8(_mm256_unpacklo_epi8(ta, zero), _mm256_unpacklo_epi8(tb, zero), a.wuLo),
                  Lerp8(_mm256_unpackhi_epi8(ta, zero), _mm256_unpackhi_epi8(tb, zero), a.wuHi)};
}

// Filter: 0 no texture (transparent black), 1 point, 2 linear.
// kTexOnly: the stage passes the texture alone (colour and alpha).
template <int kFilter, bool kGouraud, int kBlend, bool kDepth, bool kTexOnly>
RK_TARGET void SpansAvx2(const KernelPlan& k, const KernelTriangle& kt, int y0, int rows, const Span* spans) {
    const Pipeline& p = *k.pipeline;
    const Triangle& t = *kt.t;
    // Everything the loop reads, copied out so that stores to the target cannot make the compiler
    // read it again.
    const uint32_t srcBlend = p.srcBlend, dstBlend = p.dstBlend, blendOp = p.blendOp;
    const bool alphaTest = p.alphaTest, zWrite = p.zWrite;
    const bool zLessEqual = p.zFunc == kCmpLessEqual, alphaGreater = p.alphaFunc == kCmpGreater;
    const CompareSel zCmp = MakeCompare(p.zFunc), alphaCmp = MakeCompare(p.alphaFunc);
    const bool wrapU = k.wrapU, wrapV = k.wrapV;
    const uint8_t* const texBits = kFilter != 0 ? k.texture->bits : nullptr;
    const int texPitch = kFilter != 0 ? k.texture->pitch : 0;
    const int texW = kFilter != 0 ? k.texture->width : 1;
    const int texH = kFilter != 0 ? k.texture->height : 1;
    uint8_t* const targetBits = p.target->bits;
    const int targetPitch = p.target->pitch;
    uint8_t* const depthBits = kDepth ? p.depth->bits : nullptr;
    const int depthPitch = kDepth ? p.depth->pitch : 0;

    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
    // X8R8G8B8 reads and writes alpha as 255.
    const __m256i targetForce = k.targetX8 ? alphaBits : zero;
    const bool t565 = k.target565;
    const int bpp = t565 ? 2 : 4;
    const __m256i texForce = k.textureX8 ? alphaBits : zero;
    // A lane's 8-bit fraction times 128 (bits 7..14 of the low half) to the 16-bit lanes of its
    // four channels, for the low and the high four pixels.
    const __m256i bcastLo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0,
                                             1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i bcastHi = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9,
                                             8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    const __m256i frac128 = _mm256_set1_epi32(0xFF << 7);
    const __m256i pitch = _mm256_set1_epi32(texPitch);
    const __m256i diffuseConst = _mm256_set1_epi32(static_cast<int32_t>(kt.color));
    const __m256i alphaRef = _mm256_set1_epi32(static_cast<int32_t>(p.alphaRef));
    // The stage result as byte masks over diffuse, texture and their product.
    auto byteMask = [](StageMode m, StageMode want, uint32_t bits) { return m == want ? bits : 0u; };
    const uint32_t colorBits = 0x00FFFFFFu, alphaBitsU = 0xFF000000u;
    const __m256i selDiffuse =
        _mm256_set1_epi32(static_cast<int32_t>(byteMask(kt.colorMode, StageMode::kDiffuse, colorBits) |
                                               byteMask(kt.alphaMode, StageMode::kDiffuse, alphaBitsU)));
    const __m256i selTexture =
        _mm256_set1_epi32(static_cast<int32_t>(byteMask(kt.colorMode, StageMode::kTexture, colorBits) |
                                               byteMask(kt.alphaMode, StageMode::kTexture, alphaBitsU)));
    const __m256i selModulate =
        _mm256_set1_epi32(static_cast<int32_t>(byteMask(kt.colorMode, StageMode::kModulate, colorBits) |
                                               byteMask(kt.alphaMode, StageMode::kModulate, alphaBitsU)));
    const bool needModulate = kt.colorMode == StageMode::kModulate || kt.alphaMode == StageMode::kModulate;

    LanePlane pu{}, pv{}, pz{}, pc[4]{};
    if constexpr (kFilter != 0) {
        pu = MakeLanePlane(t.tex[0][0]);
        pv = MakeLanePlane(t.tex[0][1]);
    }
    if constexpr (kDepth) pz = MakeLanePlane(t.z);
    if constexpr (kGouraud) {
        for (int c = 0; c < 4; ++c) pc[c] = MakeLanePlane(t.color[c]);
    }
    // V constant along a row (upright rectangles): one or two texture rows for the whole span.
    const bool rowV = kFilter != 0 && t.tex[0][1].a == 0;
    const int windowShift = (kFilter != 0 && t.tex[0][0].a < 0) ? 8 : 0;
    const bool zConst = kDepth && t.z.a == 0 && t.z.b == 0;
    // A filtered rectangle whose U does not change down the rows reads the same columns in every
    // row: their windows and weights are worked out once.
    const bool useColumns = kFilter == 2 && rowV && kt.rect && t.tex[0][0].b == 0 && rows > 1;
    static thread_local std::vector<Column> columns;
    if (useColumns) {
        const int cx0 = spans[0].x0, cx1 = spans[0].x1;
        columns.resize(static_cast<size_t>(cx1 > cx0 ? (cx1 - cx0 + 7) / 8 : 0));
        for (size_t g = 0; g < columns.size(); ++g) {
            const __m256i uu = LanesAt(pu, cx0 + 8 * static_cast<int>(g), y0);
            const __m256i iu0 = _mm256_srai_epi32(uu, 16);
            const __m256i fu = _mm256_and_si256(_mm256_srli_epi32(uu, 1), frac128);
            Column& c = columns[g];
            const int base = WindowBase(_mm256_cvtsi256_si32(iu0), windowShift, texW);
            c.idx = _mm256_sub_epi32(iu0, _mm256_set1_epi32(base));
            c.base = (base >= 0 && InWindow(c.idx, 14)) ? base : -1;
            c.idx1 = _mm256_add_epi32(c.idx, _mm256_set1_epi32(1));
            c.wuLo = _mm256_shuffle_epi8(fu, bcastLo);
            c.wuHi = _mm256_shuffle_epi8(fu, bcastHi);
        }
    }
    // Read once: thread-local storage is not something to look up per pixel.
    const Column* const columnTable = columns.data();
    // Those rectangles also filter a texture row across once for two pixel rows: the bottom row
    // of one pixel row, kept here (low and high halves a column), is the top of the next when the
    // texture steps down a row, or its bottom again when it does not.
    static thread_local std::vector<Halves> rowCacheStore;
    Halves* rowCache = nullptr;
    if (useColumns) {
        rowCacheStore.resize(columns.size());
        rowCache = rowCacheStore.data();
    }
    enum Cached { kCachedNone, kCachedTop, kCachedBottom };
    const uint8_t* cachedRow = nullptr;  // the texture row rowCache holds, for every column
    // U advancing exactly one texel a pixel keeps the fraction: lane i reads texel first + i.
    const bool unitStep = kFilter == 1 && t.tex[0][0].a == 65536;
    const bool unitLinear = kFilter == 2 && t.tex[0][0].a == 65536;

    const bool prefetchTexture = kFilter != 0 && int64_t(texPitch) * texH > 64 * 1024;
    constexpr int kRowsAhead = 3;
    auto prefetchLines = [](const uint8_t* from, const uint8_t* to) {
        const uintptr_t end = reinterpret_cast<uintptr_t>(to);
        for (uintptr_t a = reinterpret_cast<uintptr_t>(from) & ~uintptr_t{63}; a < end; a += 64)
            _mm_prefetch(reinterpret_cast<const char*>(a), _MM_HINT_T0);
    };
    auto prefetchRow = [&](int k) {
        const int px0 = spans[k].x0, px1 = spans[k].x1;
        if (px0 >= px1) return;
        const uint8_t* d = targetBits + static_cast<intptr_t>(y0 + k) * targetPitch;
        prefetchLines(d + px0 * bpp, d + px1 * bpp);
        if constexpr (kDepth) {
            const uint8_t* zr = depthBits + static_cast<intptr_t>(y0 + k) * depthPitch;
            prefetchLines(zr + px0 * 2, zr + px1 * 2);
        }
    };

    for (int r = 0; r < rows; ++r) {
        const int py = y0 + r;
        const int x0 = spans[r].x0, x1 = spans[r].x1;
        if (x0 >= x1) continue;
        uint8_t* dst = targetBits + static_cast<intptr_t>(py) * targetPitch + x0 * bpp;
        uint16_t* zrow = nullptr;
        if constexpr (kDepth)
            zrow = reinterpret_cast<uint16_t*>(depthBits + static_cast<intptr_t>(py) * depthPitch) + x0;

        // The target and depth lines a few rows on are not where the hardware would look next;
        // asked for now, they arrive in time (one row ahead is too late for small sprites).
        if (r == 0) {
            for (int k = 0; k < kRowsAhead && k < rows; ++k) prefetchRow(k);
        }
        if (r + kRowsAhead < rows) prefetchRow(r + kRowsAhead);
        if (r + 1 < rows && spans[r + 1].x0 < spans[r + 1].x1) {
            // Likewise the texels the next row reads, when it reads one texture row: a texture row
            // of 1024 texels is a page of its own, where the hardware's prefetcher starts cold. A
            // small texture stays in the first-level cache, where asking costs more than it brings.
            if (rowV && prefetchTexture) {
                const int nx = spans[r + 1].x0;
                PrefetchTexels(texBits, texPitch, texW, texH, wrapU, wrapV, kFilter == 2 ? 2 : 1,
                               static_cast<int32_t>(ValueAt(pv, nx, py + 1)) >> 16,
                               static_cast<int32_t>(ValueAt(pu, nx, py + 1)) >> 16,
                               static_cast<int32_t>(ValueAt(pu, spans[r + 1].x1 - 1, py + 1)) >> 16);
            }
        }

        __m256i u = zero, v = zero, z = zero, cb = zero, cg = zero, cr = zero, ca = zero;
        if constexpr (kFilter != 0) {
            u = LanesAt(pu, x0, py);
            v = LanesAt(pv, x0, py);
        }
        __m256i zNew = zero;
        if constexpr (kDepth) {
            z = LanesAt(pz, x0, py);
            zNew =
                _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(z, 15), zero), _mm256_set1_epi32(65535));
        }
        if constexpr (kGouraud) {
            cb = LanesAt(pc[0], x0, py);
            cg = LanesAt(pc[1], x0, py);
            cr = LanesAt(pc[2], x0, py);
            ca = LanesAt(pc[3], x0, py);
        }
        const uint8_t* row0 = nullptr;
        const uint8_t* row1 = nullptr;
        __m256i rowWv = zero;
        bool rowWhole = false;  // V on a texel row: no filtering down
        if (rowV) {
            const int32_t vv = static_cast<int32_t>(ValueAt(pv, x0, py));
            const int iv0 = vv >> 16;
            row0 = texBits + static_cast<intptr_t>(AddressScalar(iv0, wrapV, texH)) * texPitch;
            if constexpr (kFilter == 2) {
                row1 = texBits + static_cast<intptr_t>(AddressScalar(iv0 + 1, wrapV, texH)) * texPitch;
                const int fv = (vv >> 8) & 0xFF;
                rowWv = _mm256_set1_epi16(static_cast<int16_t>(fv << 7));
                rowWhole = fv == 0;
            }
        }
        const Cached cached = !cachedRow        ? kCachedNone
                              : cachedRow == row0 ? kCachedTop
                              : cachedRow == row1 ? kCachedBottom
                                                  : kCachedNone;
        bool complete = true;  // every column of the row filtered (none skipped for depth)

        for (int x = x0; x < x1; x += 8) {
            const int n = x1 - x < 8 ? x1 - x : 8;
            __m256i pass = n == 8 ? _mm256_set1_epi32(-1) : _mm256_cmpgt_epi32(_mm256_set1_epi32(n), lane);

            // Depth first: a run of hidden pixels costs no texturing.
            __m256i zOld = zero;
            if constexpr (kDepth) {
                if (!zConst)
                    zNew = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(z, 15), zero),
                                            _mm256_set1_epi32(65535));
                if (n == 8) {
                    zOld = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zrow)));
                } else {
                    uint16_t tmp[8] = {};
                    std::memcpy(tmp, zrow, static_cast<size_t>(n) * 2);
                    zOld = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tmp)));
                }
                pass = zLessEqual ? _mm256_andnot_si256(_mm256_cmpgt_epi32(zNew, zOld), pass)
                                  : _mm256_and_si256(pass, CompareAny(zCmp, zNew, zOld));
            }

            if constexpr (kDepth) {
                if (_mm256_testz_si256(pass, pass)) complete = false;
            }
            if (!kDepth || !_mm256_testz_si256(pass, pass)) {
                __m256i tex = zero, texLo = zero, texHi = zero;
                if constexpr (kFilter == 1) {
                    const __m256i iu = _mm256_srai_epi32(u, 16);
                    const int first = _mm256_cvtsi256_si32(iu);
                    if (rowV && unitStep && first >= 0 && first + 8 <= texW) {
                        // One texel per pixel along the row: eight texels in a row of the texture.
                        tex = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row0 + first * 4));
                    } else if (rowV) {
                        // Texels of one row: when the eight lie in a window of sixteen inside the
                        // texture, two loads and a permute replace the gather.
                        const int base = WindowBase(first, windowShift, texW);
                        const __m256i idx = _mm256_sub_epi32(iu, _mm256_set1_epi32(base));
                        if (base >= 0 && InWindow(idx, 15)) {
                            const __m256i* w = reinterpret_cast<const __m256i*>(row0 + base * 4);
                            tex = Pick16(_mm256_loadu_si256(w), _mm256_loadu_si256(w + 1), idx);
                        } else {
                            const __m256i off = _mm256_slli_epi32(Address(iu, wrapU, texW), 2);
                            tex = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row0), off, 1);
                        }
                    } else {
                        const __m256i iv = Address(_mm256_srai_epi32(v, 16), wrapV, texH);
                        const __m256i off = _mm256_add_epi32(_mm256_mullo_epi32(iv, pitch),
                                                             _mm256_slli_epi32(Address(iu, wrapU, texW), 2));
                        tex = _mm256_i32gather_epi32(reinterpret_cast<const int*>(texBits), off, 1);
                    }
                    tex = _mm256_or_si256(tex, texForce);
                } else if constexpr (kFilter == 2) {
                    const int32_t uFirst = _mm256_cvtsi256_si32(u);
                    const int first = uFirst >> 16;
                    if (rowWhole && unitLinear && (uFirst & 0xFF00) == 0 && first >= 0 && first + 8 <= texW) {
                        // Samples on texel centres (a layer drawn one to one): filtering gives
                        // the texels themselves.
                        tex = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row0 + first * 4)),
                                              texForce);
                        complete = false;  // the row cache missed this column
                    } else {
                        const size_t group = static_cast<size_t>((x - x0) >> 3);
                        const Column* col = useColumns ? columnTable + group : nullptr;
                        __m256i wvLo, wvHi, wuLo, wuHi;
                        if (col) {
                            wuLo = col->wuLo;
                            wuHi = col->wuHi;
                        } else {
                            const __m256i fu = _mm256_and_si256(_mm256_srli_epi32(u, 1), frac128);
                            wuLo = _mm256_shuffle_epi8(fu, bcastLo);
                            wuHi = _mm256_shuffle_epi8(fu, bcastHi);
                        }
                        const __m256i iu0 = _mm256_srai_epi32(u, 16);
                        const Across across{col, iu0, windowShift, texW, wrapU, wuLo, wuHi};
                        __m256i h0lo, h0hi, h1lo, h1hi;
                        if (rowV) {
                            wvLo = wvHi = rowWv;
                            const Halves top = cached == kCachedTop ? rowCache[group] : FilterAcross(across, row0);
                            const Halves bottom = cached == kCachedBottom ? rowCache[group]
                                                  : row1 == row0          ? top
                                                                          : FilterAcross(across, row1);
                            h0lo = top.lo;
                            h0hi = top.hi;
                            h1lo = bottom.lo;
                            h1hi = bottom.hi;
                            // The bottom row, filtered across, is the next pixel row's top one when
                            // the texture steps down a row.
                            if (useColumns) rowCache[group] = bottom;
                        } else {
                            const __m256i iv0 = _mm256_srai_epi32(v, 16);
                            const __m256i fv = _mm256_and_si256(_mm256_srli_epi32(v, 1), frac128);
                            const __m256i iu1 = Address(_mm256_add_epi32(iu0, _mm256_set1_epi32(1)), wrapU, texW);
                            const __m256i iv1 = Address(_mm256_add_epi32(iv0, _mm256_set1_epi32(1)), wrapV, texH);
                            const __m256i row0v = _mm256_mullo_epi32(Address(iv0, wrapV, texH), pitch);
                            const __m256i row1v = _mm256_mullo_epi32(iv1, pitch);
                            const __m256i c0 = _mm256_slli_epi32(Address(iu0, wrapU, texW), 2);
                            const __m256i c1 = _mm256_slli_epi32(iu1, 2);
                            const int* base = reinterpret_cast<const int*>(texBits);
                            const __m256i t00 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row0v, c0), 1);
                            const __m256i t10 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row0v, c1), 1);
                            const __m256i t01 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row1v, c0), 1);
                            const __m256i t11 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row1v, c1), 1);
                            wvLo = _mm256_shuffle_epi8(fv, bcastLo);
                            wvHi = _mm256_shuffle_epi8(fv, bcastHi);
                            h0lo = Lerp8(_mm256_unpacklo_epi8(t00, zero), _mm256_unpacklo_epi8(t10, zero), wuLo);
                            h1lo = Lerp8(_mm256_unpacklo_epi8(t01, zero), _mm256_unpacklo_epi8(t11, zero), wuLo);
                            h0hi = Lerp8(_mm256_unpackhi_epi8(t00, zero), _mm256_unpackhi_epi8(t10, zero), wuHi);
                            h1hi = Lerp8(_mm256_unpackhi_epi8(t01, zero), _mm256_unpackhi_epi8(t11, zero), wuHi);
                        }
                        const __m256i lo = Lerp8(h0lo, h1lo, wvLo);
                        const __m256i hi = Lerp8(h0hi, h1hi, wvHi);
                        // Alpha 255 at all four texels of an X8 texture filters to 255.
                        tex = _mm256_or_si256(_mm256_packus_epi16(lo, hi), texForce);
                    }
                }

                __m256i src = tex;
                if constexpr (!kTexOnly) {
                    __m256i diffuse = diffuseConst;
                    if constexpr (kGouraud) {
                        diffuse =
                            _mm256_or_si256(_mm256_or_si256(Clamp255(cb), _mm256_slli_epi32(Clamp255(cg), 8)),
                                            _mm256_or_si256(_mm256_slli_epi32(Clamp255(cr), 16),
                                                            _mm256_slli_epi32(Clamp255(ca), 24)));
                    }
                    src = _mm256_or_si256(_mm256_and_si256(diffuse, selDiffuse),
                                          _mm256_and_si256(tex, selTexture));
                    if (needModulate) {
                        texLo = _mm256_unpacklo_epi8(tex, zero);
                        texHi = _mm256_unpackhi_epi8(tex, zero);
                        const __m256i lo = Mul255(texLo, _mm256_unpacklo_epi8(diffuse, zero));
                        const __m256i hi = Mul255(texHi, _mm256_unpackhi_epi8(diffuse, zero));
                        src =
                            _mm256_or_si256(src, _mm256_and_si256(_mm256_packus_epi16(lo, hi), selModulate));
                    }
                }

                if (alphaTest) {
                    const __m256i a = _mm256_srli_epi32(src, 24);
                    pass = alphaGreater ? _mm256_and_si256(pass, _mm256_cmpgt_epi32(a, alphaRef))
                                        : _mm256_and_si256(pass, CompareAny(alphaCmp, a, alphaRef));
                }
                const int passBits = _mm256_movemask_ps(_mm256_castsi256_ps(pass));

                if (passBits != 0) {
                    if constexpr (kDepth) {
                        if (zWrite) {
                            const __m256i zOut = _mm256_blendv_epi8(zOld, zNew, pass);
                            const __m128i packed = _mm256_castsi256_si128(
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
                    if constexpr (kBlend != kNoBlend) {
                        // Preset 1 over opaque source pixels is the source itself: s * 1 + d * 0.
                        // Alpha 255 is the top byte all ones: an arithmetic shift makes it -1.
                        const __m256i srcAlpha = _mm256_srai_epi32(src, 24);
                        const bool opaque =
                            kBlend == kPreset1 && (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(
                                                       srcAlpha, _mm256_cmpeq_epi32(srcAlpha, srcAlpha)))) &
                                                   passBits) == passBits;
                        if (!opaque) {
                            __m256i d = t565 ? Load565(reinterpret_cast<const uint16_t*>(dst), n)
                                        : n == 8
                                            ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst))
                                            : _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), pass);
                            d = _mm256_or_si256(d, targetForce);
                            const __m256i sLo = _mm256_unpacklo_epi8(src, zero),
                                          sHi = _mm256_unpackhi_epi8(src, zero);
                            const __m256i dLo = _mm256_unpacklo_epi8(d, zero),
                                          dHi = _mm256_unpackhi_epi8(d, zero);
                            __m256i lo, hi;
                            if constexpr (kBlend == kPreset1) {
                                const __m256i aLo = AlphaBroadcast(sLo), aHi = AlphaBroadcast(sHi);
                                lo = _mm256_adds_epu16(Mul255(sLo, aLo), Mul255(dLo, Inv(aLo)));
                                hi = _mm256_adds_epu16(Mul255(sHi, aHi), Mul255(dHi, Inv(aHi)));
                            } else {
                                lo = BlendHalf(srcBlend, dstBlend, blendOp, sLo, dLo);
                                hi = BlendHalf(srcBlend, dstBlend, blendOp, sHi, dHi);
                            }
                            out = _mm256_packus_epi16(lo, hi);
                        }
                    }
                    out = _mm256_or_si256(out, targetForce);
                    if (t565) {
                        // What fails is read back and written unchanged: widening and narrowing
                        // again keeps an R5G6B5 pixel's bits.
                        uint16_t* d16 = reinterpret_cast<uint16_t*>(dst);
                        if (passBits != 0xFF) out = _mm256_blendv_epi8(Load565(d16, n), out, pass);
                        Store565(d16, out, n);
                    } else if (passBits == 0xFF) {
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
                    } else if (n == 8) {
                        // Cheaper than a masked store: what fails keeps the bytes it had.
                        const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                                            _mm256_blendv_epi8(old, out, pass));
                    } else {
                        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), pass, out);
                    }
                }
            }

            dst += 8 * bpp;
            if constexpr (kDepth) {
                zrow += 8;
                z = _mm256_add_epi32(z, pz.step);
            }
            if constexpr (kFilter != 0) {
                u = _mm256_add_epi32(u, pu.step);
                v = _mm256_add_epi32(v, pv.step);
            }
            if constexpr (kGouraud) {
                cb = _mm256_add_epi32(cb, pc[0].step);
                cg = _mm256_add_epi32(cg, pc[1].step);
                cr = _mm256_add_epi32(cr, pc[2].step);
                ca = _mm256_add_epi32(ca, pc[3].step);
            }
        }
        cachedRow = useColumns && complete ? row1 : nullptr;
    }
}

// Upright textured rectangles with one diffuse colour (sprites, map chips, glyphs, full-screen
// layers) into a 32-bit target, at one depth when depth is on: the general kernel's arithmetic with
// everything that is the same over the rectangle worked out before the first row. Every row reads
// the same columns of one (point) or two (linear) texture rows, so what is left for eight pixels is
// the window loads, the filtering, the tests and the stores. A rectangle whose columns do not all
// fit a window of sixteen texels takes the general kernel.
struct RectState {
    __m256i zNew;    // the rectangle's depth
    __m128i zNew16;  // and as the buffer stores it
    CompareSel zCmp, alphaCmp;
    __m256i alphaRef, texForce, targetForce;
    __m256i diffuse, diffuseLo, diffuseHi, selDiffuse, selTexture, selModulate;
    uint32_t srcBlend, dstBlend, blendOp;
    bool zLessEqual, zWrite, alphaTest, alphaGreater, needModulate;
};

// Where a row's upper and lower texture rows, filtered across, come from.
enum RowSource : uint8_t { kFromTexture, kFromCache, kSameAsTop, kUnused };

struct RectRow {
    const uint8_t* row0;
    const uint8_t* row1;
    __m256i wv;  // the vertical weight times 128
    RowSource top, bottom;
};

RK_INLINE Halves FilterWindow(const uint8_t* texRow, const Column& col) {
    const __m256i* w = reinterpret_cast<const __m256i*>(texRow + col.base * 4);
    const __m256i wl = _mm256_loadu_si256(w), wh = _mm256_loadu_si256(w + 1);
    const __m256i ta = Pick16(wl, wh, col.idx), tb = Pick16(wl, wh, col.idx1);
    const __m256i zero = _mm256_setzero_si256();
    return Halves{Lerp8(_mm256_unpacklo_epi8(ta, zero), _mm256_unpacklo_epi8(tb, zero), col.wuLo),
                  Lerp8(_mm256_unpackhi_epi8(ta, zero), _mm256_unpackhi_epi8(tb, zero), col.wuHi)};
}

// Eight pixels (the first n when not kFull; `pass` holds those lanes); false when depth hid them all
// before the column was filtered, which leaves `cache` stale.
template <bool kFull, int kFilter, int kBlend, bool kDepth, bool kTexOnly>
RK_INLINE bool RectGroup(const RectState& c, const RectRow& r, const Column& col, Halves& cache, uint8_t* dst,
                         uint16_t* zrow, int n, __m256i pass) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i zOld = zero;
    if constexpr (kDepth) {
        if constexpr (kFull) {
            zOld = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zrow)));
        } else {
            uint16_t tmp[8] = {};
            std::memcpy(tmp, zrow, static_cast<size_t>(n) * 2);
            zOld = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tmp)));
        }
        pass = c.zLessEqual ? _mm256_andnot_si256(_mm256_cmpgt_epi32(c.zNew, zOld), pass)
                            : _mm256_and_si256(pass, CompareAny(c.zCmp, c.zNew, zOld));
        if (_mm256_testz_si256(pass, pass)) return false;
    }
    __m256i tex;
    if constexpr (kFilter == 2) {
        const Halves top = r.top == kFromCache ? cache : FilterWindow(r.row0, col);
        __m256i lo = top.lo, hi = top.hi;
        if (r.bottom == kUnused) {
            // On a texel row: filtering down with weight 0 gives the upper row itself.
            cache = top;
        } else {
            const Halves bottom = r.bottom == kFromCache   ? cache
                                  : r.bottom == kSameAsTop ? top
                                                           : FilterWindow(r.row1, col);
            cache = bottom;
            lo = Lerp8(top.lo, bottom.lo, r.wv);
            hi = Lerp8(top.hi, bottom.hi, r.wv);
        }
        tex = _mm256_packus_epi16(lo, hi);
    } else {
        (void)cache;
        const __m256i* w = reinterpret_cast<const __m256i*>(r.row0 + col.base * 4);
        tex = col.contiguous ? _mm256_loadu_si256(w) : Pick16(_mm256_loadu_si256(w), _mm256_loadu_si256(w + 1), col.idx);
    }
    tex = _mm256_or_si256(tex, c.texForce);
    __m256i src = tex;
    if constexpr (!kTexOnly) {
        src = _mm256_or_si256(_mm256_and_si256(c.diffuse, c.selDiffuse), _mm256_and_si256(tex, c.selTexture));
        if (c.needModulate) {
            const __m256i mlo = Mul255(_mm256_unpacklo_epi8(tex, zero), c.diffuseLo);
            const __m256i mhi = Mul255(_mm256_unpackhi_epi8(tex, zero), c.diffuseHi);
            src = _mm256_or_si256(src, _mm256_and_si256(_mm256_packus_epi16(mlo, mhi), c.selModulate));
        }
    }
    if (c.alphaTest) {
        const __m256i a = _mm256_srli_epi32(src, 24);
        pass = c.alphaGreater ? _mm256_and_si256(pass, _mm256_cmpgt_epi32(a, c.alphaRef))
                              : _mm256_and_si256(pass, CompareAny(c.alphaCmp, a, c.alphaRef));
    }
    const int passBits = _mm256_movemask_ps(_mm256_castsi256_ps(pass));
    if (passBits == 0) return true;
    if constexpr (kDepth) {
        if (c.zWrite) {
            const __m128i z16 =
                passBits == 0xFF
                    ? c.zNew16
                    : _mm256_castsi256_si128(_mm256_permute4x64_epi64(
                          _mm256_packus_epi32(_mm256_blendv_epi8(zOld, c.zNew, pass), zero), 0x08));
            if constexpr (kFull) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(zrow), z16);
            } else {
                uint16_t tmp[8];
                _mm_storeu_si128(reinterpret_cast<__m128i*>(tmp), z16);
                std::memcpy(zrow, tmp, static_cast<size_t>(n) * 2);
            }
        }
    }
    __m256i out = src;
    if constexpr (kBlend != kNoBlend) {
        const __m256i srcAlpha = _mm256_srai_epi32(src, 24);
        const bool opaque = kBlend == kPreset1 && (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(
                                                       srcAlpha, _mm256_set1_epi32(-1)))) &
                                                   passBits) == passBits;
        if (!opaque) {
            __m256i d = kFull ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst))
                              : _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), pass);
            d = _mm256_or_si256(d, c.targetForce);
            const __m256i sLo = _mm256_unpacklo_epi8(src, zero), sHi = _mm256_unpackhi_epi8(src, zero);
            const __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
            __m256i blo, bhi;
            if constexpr (kBlend == kPreset1) {
                const __m256i aLo = AlphaBroadcast(sLo), aHi = AlphaBroadcast(sHi);
                blo = _mm256_adds_epu16(Mul255(sLo, aLo), Mul255(dLo, Inv(aLo)));
                bhi = _mm256_adds_epu16(Mul255(sHi, aHi), Mul255(dHi, Inv(aHi)));
            } else {
                blo = BlendHalf(c.srcBlend, c.dstBlend, c.blendOp, sLo, dLo);
                bhi = BlendHalf(c.srcBlend, c.dstBlend, c.blendOp, sHi, dHi);
            }
            out = _mm256_packus_epi16(blo, bhi);
        }
    }
    out = _mm256_or_si256(out, c.targetForce);
    if (passBits == 0xFF) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
    } else if constexpr (kFull) {
        const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_blendv_epi8(old, out, pass));
    } else {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), pass, out);
    }
    return true;
}

template <int kFilter, int kBlend, bool kDepth, bool kTexOnly>
RK_TARGET void RectAvx2(const KernelPlan& k, const KernelTriangle& kt, int y0, int rows, const Span* spans) {
    const Pipeline& p = *k.pipeline;
    const Triangle& t = *kt.t;
    const int x0 = spans[0].x0, x1 = spans[0].x1;
    if (rows <= 0 || x0 >= x1) return;
    const RasterImage& texture = *k.texture;
    const uint8_t* const texBits = texture.bits;
    const int texPitch = texture.pitch, texW = texture.width, texH = texture.height;
    const bool wrapU = k.wrapU, wrapV = k.wrapV;

    const LanePlane pu = MakeLanePlane(t.tex[0][0]), pv = MakeLanePlane(t.tex[0][1]);
    const int windowShift = t.tex[0][0].a < 0 ? 8 : 0;
    const int groups = (x1 - x0 + 7) / 8, fullGroups = (x1 - x0) / 8, tail = (x1 - x0) % 8;
    static thread_local std::vector<Column> columnStore;
    static thread_local std::vector<Halves> cacheStore;
    columnStore.resize(static_cast<size_t>(groups));
    cacheStore.resize(static_cast<size_t>(groups));
    Column* const columns = columnStore.data();
    Halves* const cache = cacheStore.data();
    const __m256i bcastLo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0,
                                             1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i bcastHi = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9,
                                             8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    for (int g = 0; g < groups; ++g) {
        const __m256i uu = LanesAt(pu, x0 + 8 * g, y0);
        const __m256i iu0 = _mm256_srai_epi32(uu, 16);
        const __m256i fu = _mm256_and_si256(_mm256_srli_epi32(uu, 1), _mm256_set1_epi32(0xFF << 7));
        Column& col = columns[g];
        const int first = _mm256_cvtsi256_si32(iu0);
        const int base = WindowBase(first, windowShift, texW);
        col.idx = _mm256_sub_epi32(iu0, _mm256_set1_epi32(base));
        // Only the lanes of pixels in the rectangle must find their texels: the last group's others
        // pick any texel of the window and are never stored.
        const int limit = kFilter == 2 ? 14 : 15;
        const int inside = g < fullGroups ? 0xFF : (1 << tail) - 1;
        const __m256i lim = _mm256_set1_epi32(limit);
        const int fits = _mm256_movemask_ps(
            _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_max_epu32(col.idx, lim), lim)));
        if (base < 0 || (fits & inside) != inside) {
            SpansAvx2<kFilter, false, kBlend, kDepth, kTexOnly>(k, kt, y0, rows, spans);
            return;
        }
        col.base = base;
        // One texel a pixel, in order (unscaled point sampling): eight texels in a row.
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        col.contiguous = kFilter == 1 && first >= 0 && first + 8 <= texW &&
                         _mm256_movemask_epi8(_mm256_cmpeq_epi32(iu0, _mm256_add_epi32(_mm256_set1_epi32(first), lanes))) == -1;
        if (col.contiguous) col.base = first;
        col.idx1 = _mm256_add_epi32(col.idx, _mm256_set1_epi32(1));
        col.wuLo = _mm256_shuffle_epi8(fu, bcastLo);
        col.wuHi = _mm256_shuffle_epi8(fu, bcastHi);
    }

    ++rectangleDraws;
    RectState c;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int32_t>(0xFF000000u));
    uint8_t* const targetBits = p.target->bits;
    const int targetPitch = p.target->pitch;
    uint8_t* const depthBits = kDepth ? p.depth->bits : nullptr;
    const int depthPitch = kDepth ? p.depth->pitch : 0;
    c.zNew = zero;
    c.zNew16 = _mm_setzero_si128();
    if constexpr (kDepth) {
        const int32_t z = static_cast<int32_t>(ValueAt(MakeLanePlane(t.z), x0, y0)) >> 15;
        const int zc = z < 0 ? 0 : z > 65535 ? 65535 : z;
        c.zNew = _mm256_set1_epi32(zc);
        c.zNew16 = _mm_set1_epi16(static_cast<int16_t>(zc));
    }
    c.zCmp = MakeCompare(p.zFunc);
    c.alphaCmp = MakeCompare(p.alphaFunc);
    c.alphaRef = _mm256_set1_epi32(static_cast<int32_t>(p.alphaRef));
    c.texForce = k.textureX8 ? alphaBits : zero;
    c.targetForce = k.targetX8 ? alphaBits : zero;
    c.diffuse = _mm256_set1_epi32(static_cast<int32_t>(kt.color));
    c.diffuseLo = _mm256_unpacklo_epi8(c.diffuse, zero);
    c.diffuseHi = _mm256_unpackhi_epi8(c.diffuse, zero);
    // The stage result as byte masks over diffuse, texture and their product.
    auto select = [&kt](StageMode want) {
        return static_cast<int32_t>((kt.colorMode == want ? 0x00FFFFFFu : 0u) |
                                    (kt.alphaMode == want ? 0xFF000000u : 0u));
    };
    c.selDiffuse = _mm256_set1_epi32(select(StageMode::kDiffuse));
    c.selTexture = _mm256_set1_epi32(select(StageMode::kTexture));
    c.selModulate = _mm256_set1_epi32(select(StageMode::kModulate));
    c.needModulate = kt.colorMode == StageMode::kModulate || kt.alphaMode == StageMode::kModulate;
    c.srcBlend = p.srcBlend;
    c.dstBlend = p.dstBlend;
    c.blendOp = p.blendOp;
    c.zLessEqual = p.zFunc == kCmpLessEqual;
    c.zWrite = p.zWrite;
    c.alphaTest = p.alphaTest;
    c.alphaGreater = p.alphaFunc == kCmpGreater;
    const __m256i allLanes = _mm256_set1_epi32(-1);
    const __m256i tailLanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(tail), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));

    // As the general kernel: target and depth lines a few rows on, and for a large texture the
    // texels of the next row.
    const bool prefetchTexture = int64_t(texPitch) * texH > 64 * 1024;
    const int iuFirst = static_cast<int32_t>(ValueAt(pu, x0, y0)) >> 16;
    const int iuLast = static_cast<int32_t>(ValueAt(pu, x1 - 1, y0)) >> 16;
    constexpr int kRowsAhead = 3;
    auto prefetchLines = [](const uint8_t* from, const uint8_t* to) {
        const uintptr_t end = reinterpret_cast<uintptr_t>(to);
        for (uintptr_t a = reinterpret_cast<uintptr_t>(from) & ~uintptr_t{63}; a < end; a += 64)
            _mm_prefetch(reinterpret_cast<const char*>(a), _MM_HINT_T0);
    };
    auto prefetchRow = [&](int k) {
        const uint8_t* d = targetBits + static_cast<intptr_t>(y0 + k) * targetPitch;
        prefetchLines(d + x0 * 4, d + x1 * 4);
        if constexpr (kDepth) {
            const uint8_t* zr = depthBits + static_cast<intptr_t>(y0 + k) * depthPitch;
            prefetchLines(zr + x0 * 2, zr + x1 * 2);
        }
    };
    for (int r = 0; r < kRowsAhead && r < rows; ++r) prefetchRow(r);

    const uint8_t* cachedRow = nullptr;  // the texture row `cache` holds filtered across
    for (int r = 0; r < rows; ++r) {
        const int py = y0 + r;
        if (r + kRowsAhead < rows) prefetchRow(r + kRowsAhead);
        if (prefetchTexture && r + 1 < rows)
            PrefetchTexels(texBits, texPitch, texW, texH, wrapU, wrapV, kFilter,
                           static_cast<int32_t>(ValueAt(pv, x0, py + 1)) >> 16, iuFirst, iuLast);
        const int32_t vv = static_cast<int32_t>(ValueAt(pv, x0, py));
        const int iv0 = vv >> 16, fv = (vv >> 8) & 0xFF;
        RectRow row;
        row.row0 = texBits + static_cast<intptr_t>(AddressScalar(iv0, wrapV, texH)) * texPitch;
        row.row1 = texBits + static_cast<intptr_t>(AddressScalar(iv0 + 1, wrapV, texH)) * texPitch;
        row.wv = _mm256_set1_epi16(static_cast<int16_t>(fv << 7));
        row.top = cachedRow == row.row0 ? kFromCache : kFromTexture;
        row.bottom = fv == 0                                              ? kUnused
                     : row.top != kFromCache && cachedRow == row.row1 ? kFromCache
                     : row.row1 == row.row0                             ? kSameAsTop
                                                                        : kFromTexture;
        uint8_t* dst = targetBits + static_cast<intptr_t>(py) * targetPitch + x0 * 4;
        uint16_t* zrow = nullptr;
        if constexpr (kDepth)
            zrow = reinterpret_cast<uint16_t*>(depthBits + static_cast<intptr_t>(py) * depthPitch) + x0;
        bool complete = true;
        for (int g = 0; g < fullGroups; ++g)
            complete &= RectGroup<true, kFilter, kBlend, kDepth, kTexOnly>(
                c, row, columns[g], cache[g], dst + 32 * g, kDepth ? zrow + 8 * g : nullptr, 8, allLanes);
        if (tail)
            complete &= RectGroup<false, kFilter, kBlend, kDepth, kTexOnly>(
                c, row, columns[fullGroups], cache[fullGroups], dst + 32 * fullGroups,
                kDepth ? zrow + 8 * fullGroups : nullptr, tail, tailLanes);
        cachedRow = !complete ? nullptr : row.bottom == kUnused ? row.row0 : row.row1;
    }
}

// The rectangle kernel sixteen pixels at a time, for processors with the 512-bit instructions: the
// same arithmetic lane by lane, the pixels a group leaves out held in mask registers (tails,
// failed tests) so that loads and stores take exactly the lanes they should.
#define RW_TARGET __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
#define RW_INLINE __attribute__((target("avx2,avx512f,avx512bw,avx512vl"), always_inline)) inline

// The forms of these that take all lanes leave GCC 12 warning of an undefined source it never reads:
// the zero-masked forms with every lane set are the same instructions.
constexpr __mmask16 kAllW = 0xFFFF;
RW_INLINE __m512i SrliW(__m512i v, unsigned n) { return _mm512_maskz_srli_epi32(kAllW, v, n); }
RW_INLINE __m512i SraiW(__m512i v, unsigned n) { return _mm512_maskz_srai_epi32(kAllW, v, n); }
RW_INLINE __m512i WidenW(__m256i v) { return _mm512_maskz_cvtepu16_epi32(kAllW, v); }
RW_INLINE __m512i RepeatW(__m128i v) { return _mm512_maskz_broadcast_i32x4(kAllW, v); }

RW_INLINE __m512i Mul255W(__m512i a, __m512i b) {
    const __m512i t = _mm512_add_epi16(_mm512_mullo_epi16(a, b), _mm512_set1_epi16(128));
    return _mm512_mulhi_epu16(t, _mm512_set1_epi16(257));
}

RW_INLINE __m512i Lerp8W(__m512i a, __m512i b, __m512i w128) {
    return _mm512_add_epi16(a, _mm512_mulhrs_epi16(_mm512_sub_epi16(b, a), w128));
}

RW_INLINE __m512i AlphaBroadcastW(__m512i v) {
    return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(v, 0xFF), 0xFF);
}

RW_INLINE __m512i InvW(__m512i v) { return _mm512_sub_epi16(_mm512_set1_epi16(255), v); }

RW_INLINE __m512i TermW(uint32_t factor, __m512i x, __m512i s, __m512i d) {
    switch (factor) {
        case kBlendZero:
            return _mm512_setzero_si512();
        case kBlendSrcColor:
            return Mul255W(x, s);
        case kBlendInvSrcColor:
            return Mul255W(x, InvW(s));
        case kBlendSrcAlpha:
            return Mul255W(x, AlphaBroadcastW(s));
        case kBlendInvSrcAlpha:
            return Mul255W(x, InvW(AlphaBroadcastW(s)));
        case kBlendDestAlpha:
            return Mul255W(x, AlphaBroadcastW(d));
        case kBlendInvDestAlpha:
            return Mul255W(x, InvW(AlphaBroadcastW(d)));
        case kBlendDestColor:
            return Mul255W(x, d);
        case kBlendInvDestColor:
            return Mul255W(x, InvW(d));
        default:  // one
            return x;
    }
}

RW_INLINE __m512i BlendHalfW(uint32_t srcBlend, uint32_t dstBlend, uint32_t op, __m512i s, __m512i d) {
    const __m512i st = TermW(srcBlend, s, s, d);
    const __m512i dt = TermW(dstBlend, d, s, d);
    switch (op) {
        case kBlendOpSubtract:
            return _mm512_subs_epu16(st, dt);
        case kBlendOpRevSubtract:
            return _mm512_subs_epu16(dt, st);
        default:
            return _mm512_adds_epu16(st, dt);
    }
}

// A comparison function as the lanes that pass where v > ref, v == ref and v < ref.
struct CompareBits {
    __mmask16 gt, eq, lt;
};

inline CompareBits MakeCompareBits(uint32_t func) {
    bool gt = false, eq = false, lt = false;
    switch (func) {
        case kCmpNever:
            break;
        case kCmpLess:
            lt = true;
            break;
        case kCmpEqual:
            eq = true;
            break;
        case kCmpLessEqual:
            lt = eq = true;
            break;
        case kCmpGreater:
            gt = true;
            break;
        case kCmpNotEqual:
            gt = lt = true;
            break;
        case kCmpGreaterEqual:
            gt = eq = true;
            break;
        default:
            gt = eq = lt = true;
            break;
    }
    return CompareBits{static_cast<__mmask16>(gt ? 0xFFFF : 0), static_cast<__mmask16>(eq ? 0xFFFF : 0),
                       static_cast<__mmask16>(lt ? 0xFFFF : 0)};
}

// Lanes of non-negative v and ref where the comparison holds.
RW_INLINE __mmask16 CompareAnyW(const CompareBits& c, __m512i v, __m512i ref) {
    const __mmask16 gt = _mm512_cmpgt_epi32_mask(v, ref), eq = _mm512_cmpeq_epi32_mask(v, ref);
    const __mmask16 lt = static_cast<__mmask16>(~(gt | eq));
    return static_cast<__mmask16>((gt & c.gt) | (eq & c.eq) | (lt & c.lt));
}

struct alignas(64) ColumnW {
    __m512i idx, idx1, wuLo, wuHi;  // weights times 128
    int base;
    bool contiguous;
};

struct alignas(64) HalvesW {
    __m512i lo, hi;
};

struct RectStateW {
    __m512i zNew;
    __m256i zNew16;
    CompareBits zCmp, alphaCmp;
    __m512i alphaRef, texForce, targetForce;
    __m512i diffuse, diffuseLo, diffuseHi, selDiffuse, selTexture, selModulate;
    uint32_t srcBlend, dstBlend, blendOp;
    bool zLessEqual, zWrite, alphaTest, alphaGreater, needModulate;
};

RW_INLINE HalvesW FilterWindowW(const uint8_t* texRow, const ColumnW& col) {
    const __m512i* w = reinterpret_cast<const __m512i*>(texRow + col.base * 4);
    const __m512i wl = _mm512_loadu_si512(w), wh = _mm512_loadu_si512(w + 1);
    const __m512i ta = _mm512_permutex2var_epi32(wl, col.idx, wh), tb = _mm512_permutex2var_epi32(wl, col.idx1, wh);
    const __m512i zero = _mm512_setzero_si512();
    return HalvesW{Lerp8W(_mm512_unpacklo_epi8(ta, zero), _mm512_unpacklo_epi8(tb, zero), col.wuLo),
                   Lerp8W(_mm512_unpackhi_epi8(ta, zero), _mm512_unpackhi_epi8(tb, zero), col.wuHi)};
}

struct RectRowW {
    const uint8_t* row0;
    const uint8_t* row1;
    __m512i wv;
    RowSource top, bottom;
};

// Sixteen pixels, those of `lanes`; false when depth hid them all before the column was filtered.
template <bool kFull, int kFilter, int kBlend, bool kDepth, bool kTexOnly>
RW_INLINE bool RectGroupW(const RectStateW& c, const RectRowW& r, const ColumnW& col, HalvesW& cache, uint8_t* dst,
                          uint16_t* zrow, __mmask16 lanes) {
    const __m512i zero = _mm512_setzero_si512();
    __mmask16 pass = lanes;
    if constexpr (kDepth) {
        const __m256i z16 = kFull ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(zrow))
                                  : _mm256_maskz_loadu_epi16(lanes, zrow);
        const __m512i zOld = WidenW(z16);
        pass = c.zLessEqual ? _mm512_mask_cmple_epi32_mask(pass, c.zNew, zOld)
                            : static_cast<__mmask16>(pass & CompareAnyW(c.zCmp, c.zNew, zOld));
        if (pass == 0) return false;
    }
    __m512i tex;
    if constexpr (kFilter == 2) {
        const HalvesW top = r.top == kFromCache ? cache : FilterWindowW(r.row0, col);
        __m512i lo = top.lo, hi = top.hi;
        if (r.bottom == kUnused) {
            cache = top;
        } else {
            const HalvesW bottom = r.bottom == kFromCache   ? cache
                                   : r.bottom == kSameAsTop ? top
                                                            : FilterWindowW(r.row1, col);
            cache = bottom;
            lo = Lerp8W(top.lo, bottom.lo, r.wv);
            hi = Lerp8W(top.hi, bottom.hi, r.wv);
        }
        tex = _mm512_packus_epi16(lo, hi);
    } else {
        (void)cache;
        const __m512i* w = reinterpret_cast<const __m512i*>(r.row0 + col.base * 4);
        tex = col.contiguous ? _mm512_loadu_si512(w)
                             : _mm512_permutex2var_epi32(_mm512_loadu_si512(w), col.idx, _mm512_loadu_si512(w + 1));
    }
    tex = _mm512_or_si512(tex, c.texForce);
    __m512i src = tex;
    if constexpr (!kTexOnly) {
        src = _mm512_or_si512(_mm512_and_si512(c.diffuse, c.selDiffuse), _mm512_and_si512(tex, c.selTexture));
        if (c.needModulate) {
            const __m512i mlo = Mul255W(_mm512_unpacklo_epi8(tex, zero), c.diffuseLo);
            const __m512i mhi = Mul255W(_mm512_unpackhi_epi8(tex, zero), c.diffuseHi);
            src = _mm512_or_si512(src, _mm512_and_si512(_mm512_packus_epi16(mlo, mhi), c.selModulate));
        }
    }
    if (c.alphaTest) {
        const __m512i a = SrliW(src, 24);
        pass = c.alphaGreater ? _mm512_mask_cmpgt_epi32_mask(pass, a, c.alphaRef)
                              : static_cast<__mmask16>(pass & CompareAnyW(c.alphaCmp, a, c.alphaRef));
    }
    if (pass == 0) return true;
    if constexpr (kDepth) {
        if (c.zWrite) _mm256_mask_storeu_epi16(zrow, pass, c.zNew16);
    }
    __m512i out = src;
    if constexpr (kBlend != kNoBlend) {
        const bool opaque =
            kBlend == kPreset1 &&
            _mm512_mask_cmpneq_epi32_mask(pass, SraiW(src, 24), _mm512_set1_epi32(-1)) == 0;
        if (!opaque) {
            __m512i d = kFull ? _mm512_loadu_si512(dst) : _mm512_maskz_loadu_epi32(pass, dst);
            d = _mm512_or_si512(d, c.targetForce);
            const __m512i sLo = _mm512_unpacklo_epi8(src, zero), sHi = _mm512_unpackhi_epi8(src, zero);
            const __m512i dLo = _mm512_unpacklo_epi8(d, zero), dHi = _mm512_unpackhi_epi8(d, zero);
            __m512i blo, bhi;
            if constexpr (kBlend == kPreset1) {
                const __m512i aLo = AlphaBroadcastW(sLo), aHi = AlphaBroadcastW(sHi);
                blo = _mm512_adds_epu16(Mul255W(sLo, aLo), Mul255W(dLo, InvW(aLo)));
                bhi = _mm512_adds_epu16(Mul255W(sHi, aHi), Mul255W(dHi, InvW(aHi)));
            } else {
                blo = BlendHalfW(c.srcBlend, c.dstBlend, c.blendOp, sLo, dLo);
                bhi = BlendHalfW(c.srcBlend, c.dstBlend, c.blendOp, sHi, dHi);
            }
            out = _mm512_packus_epi16(blo, bhi);
        }
    }
    out = _mm512_or_si512(out, c.targetForce);
    if (kFull && pass == 0xFFFF)
        _mm512_storeu_si512(dst, out);
    else
        _mm512_mask_storeu_epi32(dst, pass, out);
    return true;
}

template <int kFilter, int kBlend, bool kDepth, bool kTexOnly>
RW_TARGET void RectAvx512(const KernelPlan& k, const KernelTriangle& kt, int y0, int rows, const Span* spans) {
    const Pipeline& p = *k.pipeline;
    const Triangle& t = *kt.t;
    const int x0 = spans[0].x0, x1 = spans[0].x1;
    if (rows <= 0 || x0 >= x1) return;
    const RasterImage& texture = *k.texture;
    const uint8_t* const texBits = texture.bits;
    const int texPitch = texture.pitch, texW = texture.width, texH = texture.height;
    const bool wrapU = k.wrapU, wrapV = k.wrapV;

    const Plane& pu = t.tex[0][0];
    const LanePlane pv = MakeLanePlane(t.tex[0][1]);
    // Sixteen lanes read a window of 32 texels: from the first lane's texel on, or ending a little
    // past it when U runs backwards.
    const int windowShift = pu.a < 0 ? 24 : 0;
    const int groups = (x1 - x0 + 15) / 16, fullGroups = (x1 - x0) / 16, tail = (x1 - x0) % 16;
    static thread_local std::vector<ColumnW> columnStore;
    static thread_local std::vector<HalvesW> cacheStore;
    columnStore.resize(static_cast<size_t>(groups));
    cacheStore.resize(static_cast<size_t>(groups));
    ColumnW* const columns = columnStore.data();
    HalvesW* const cache = cacheStore.data();
    const __m512i bcastLo = RepeatW(_mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5));
    const __m512i bcastHi = RepeatW(_mm_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13));
    const __m512i lanes16 = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const uint32_t ua = static_cast<uint32_t>(pu.a), ub = static_cast<uint32_t>(pu.b),
                   uc = static_cast<uint32_t>(pu.c);
    const __m512i uOffsets = _mm512_mullo_epi32(lanes16, _mm512_set1_epi32(static_cast<int32_t>(ua)));
    for (int g = 0; g < groups; ++g) {
        const int gx = x0 + 16 * g;
        const uint32_t u0 = uc + ua * static_cast<uint32_t>(gx) + ub * static_cast<uint32_t>(y0);
        const __m512i uu = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int32_t>(u0)), uOffsets);
        const __m512i iu0 = SraiW(uu, 16);
        const __m512i fu = _mm512_and_si512(SrliW(uu, 1), _mm512_set1_epi32(0xFF << 7));
        ColumnW& col = columns[g];
        const int first = static_cast<int32_t>(u0) >> 16;
        const int shifted = first - windowShift;
        const int base = shifted + 32 <= texW ? shifted : texW - 32;
        col.idx = _mm512_sub_epi32(iu0, _mm512_set1_epi32(base));
        // Every lane's texel (and the one right of it when filtering) inside the window.
        const int limit = kFilter == 2 ? 30 : 31;
        // Only the lanes of pixels in the rectangle must find their texels (see RectAvx2).
        const __mmask16 inside = static_cast<__mmask16>(g < fullGroups ? 0xFFFF : (1u << tail) - 1);
        if (base < 0 || _mm512_mask_cmpgt_epu32_mask(inside, col.idx, _mm512_set1_epi32(limit)) != 0) {
            RectAvx2<kFilter, kBlend, kDepth, kTexOnly>(k, kt, y0, rows, spans);
            return;
        }
        col.base = base;
        col.contiguous = kFilter == 1 && first >= 0 && first + 16 <= texW &&
                         _mm512_cmpneq_epi32_mask(iu0, _mm512_add_epi32(_mm512_set1_epi32(first), lanes16)) == 0;
        if (col.contiguous) col.base = first;
        col.idx1 = _mm512_add_epi32(col.idx, _mm512_set1_epi32(1));
        col.wuLo = _mm512_shuffle_epi8(fu, bcastLo);
        col.wuHi = _mm512_shuffle_epi8(fu, bcastHi);
    }
    ++rectangleDraws;
    ++rectangleDrawsWide;

    RectStateW c;
    const __m512i zero = _mm512_setzero_si512();
    const __m512i alphaBits = _mm512_set1_epi32(static_cast<int32_t>(0xFF000000u));
    uint8_t* const targetBits = p.target->bits;
    const int targetPitch = p.target->pitch;
    uint8_t* const depthBits = kDepth ? p.depth->bits : nullptr;
    const int depthPitch = kDepth ? p.depth->pitch : 0;
    c.zNew = zero;
    c.zNew16 = _mm256_setzero_si256();
    if constexpr (kDepth) {
        const int32_t z = static_cast<int32_t>(ValueAt(MakeLanePlane(t.z), x0, y0)) >> 15;
        const int zc = z < 0 ? 0 : z > 65535 ? 65535 : z;
        c.zNew = _mm512_set1_epi32(zc);
        c.zNew16 = _mm256_set1_epi16(static_cast<int16_t>(zc));
    }
    c.zCmp = MakeCompareBits(p.zFunc);
    c.alphaCmp = MakeCompareBits(p.alphaFunc);
    c.alphaRef = _mm512_set1_epi32(static_cast<int32_t>(p.alphaRef));
    c.texForce = k.textureX8 ? alphaBits : zero;
    c.targetForce = k.targetX8 ? alphaBits : zero;
    c.diffuse = _mm512_set1_epi32(static_cast<int32_t>(kt.color));
    c.diffuseLo = _mm512_unpacklo_epi8(c.diffuse, zero);
    c.diffuseHi = _mm512_unpackhi_epi8(c.diffuse, zero);
    auto select = [&kt](StageMode want) {
        return static_cast<int32_t>((kt.colorMode == want ? 0x00FFFFFFu : 0u) |
                                    (kt.alphaMode == want ? 0xFF000000u : 0u));
    };
    c.selDiffuse = _mm512_set1_epi32(select(StageMode::kDiffuse));
    c.selTexture = _mm512_set1_epi32(select(StageMode::kTexture));
    c.selModulate = _mm512_set1_epi32(select(StageMode::kModulate));
    c.needModulate = kt.colorMode == StageMode::kModulate || kt.alphaMode == StageMode::kModulate;
    c.srcBlend = p.srcBlend;
    c.dstBlend = p.dstBlend;
    c.blendOp = p.blendOp;
    c.zLessEqual = p.zFunc == kCmpLessEqual;
    c.zWrite = p.zWrite;
    c.alphaTest = p.alphaTest;
    c.alphaGreater = p.alphaFunc == kCmpGreater;
    const __mmask16 tailLanes = static_cast<__mmask16>((1u << tail) - 1);

    const bool prefetchTexture = int64_t(texPitch) * texH > 64 * 1024;
    const int iuFirst = static_cast<int32_t>(uc + ua * static_cast<uint32_t>(x0) + ub * static_cast<uint32_t>(y0)) >> 16;
    const int iuLast = static_cast<int32_t>(uc + ua * static_cast<uint32_t>(x1 - 1) + ub * static_cast<uint32_t>(y0)) >> 16;
    constexpr int kRowsAhead = 3;
    auto prefetchLines = [](const uint8_t* from, const uint8_t* to) {
        const uintptr_t end = reinterpret_cast<uintptr_t>(to);
        for (uintptr_t a = reinterpret_cast<uintptr_t>(from) & ~uintptr_t{63}; a < end; a += 64)
            _mm_prefetch(reinterpret_cast<const char*>(a), _MM_HINT_T0);
    };
    auto prefetchRow = [&](int k) {
        const uint8_t* d = targetBits + static_cast<intptr_t>(y0 + k) * targetPitch;
        prefetchLines(d + x0 * 4, d + x1 * 4);
        if constexpr (kDepth) {
            const uint8_t* zr = depthBits + static_cast<intptr_t>(y0 + k) * depthPitch;
            prefetchLines(zr + x0 * 2, zr + x1 * 2);
        }
    };
    for (int r = 0; r < kRowsAhead && r < rows; ++r) prefetchRow(r);

    const uint8_t* cachedRow = nullptr;
    for (int r = 0; r < rows; ++r) {
        const int py = y0 + r;
        if (r + kRowsAhead < rows) prefetchRow(r + kRowsAhead);
        if (prefetchTexture && r + 1 < rows)
            PrefetchTexels(texBits, texPitch, texW, texH, wrapU, wrapV, kFilter,
                           static_cast<int32_t>(ValueAt(pv, x0, py + 1)) >> 16, iuFirst, iuLast);
        const int32_t vv = static_cast<int32_t>(ValueAt(pv, x0, py));
        const int iv0 = vv >> 16, fv = (vv >> 8) & 0xFF;
        RectRowW row;
        row.row0 = texBits + static_cast<intptr_t>(AddressScalar(iv0, wrapV, texH)) * texPitch;
        row.row1 = texBits + static_cast<intptr_t>(AddressScalar(iv0 + 1, wrapV, texH)) * texPitch;
        row.wv = _mm512_set1_epi16(static_cast<int16_t>(fv << 7));
        row.top = cachedRow == row.row0 ? kFromCache : kFromTexture;
        row.bottom = fv == 0                                              ? kUnused
                     : row.top != kFromCache && cachedRow == row.row1 ? kFromCache
                     : row.row1 == row.row0                             ? kSameAsTop
                                                                        : kFromTexture;
        uint8_t* dst = targetBits + static_cast<intptr_t>(py) * targetPitch + x0 * 4;
        uint16_t* zrow = nullptr;
        if constexpr (kDepth)
            zrow = reinterpret_cast<uint16_t*>(depthBits + static_cast<intptr_t>(py) * depthPitch) + x0;
        bool complete = true;
        for (int g = 0; g < fullGroups; ++g)
            complete &= RectGroupW<true, kFilter, kBlend, kDepth, kTexOnly>(
                c, row, columns[g], cache[g], dst + 64 * g, kDepth ? zrow + 16 * g : nullptr, 0xFFFF);
        if (tail)
            complete &= RectGroupW<false, kFilter, kBlend, kDepth, kTexOnly>(
                c, row, columns[fullGroups], cache[fullGroups], dst + 64 * fullGroups,
                kDepth ? zrow + 16 * fullGroups : nullptr, tailLanes);
        cachedRow = !complete ? nullptr : row.bottom == kUnused ? row.row0 : row.row1;
    }
}

template <int kFilter, int kBlend, bool kDepth>
SpanKernel PickRectTexOnly(bool texOnly, bool wide) {
    if (wide) return texOnly ? &RectAvx512<kFilter, kBlend, kDepth, true> : &RectAvx512<kFilter, kBlend, kDepth, false>;
    return texOnly ? &RectAvx2<kFilter, kBlend, kDepth, true> : &RectAvx2<kFilter, kBlend, kDepth, false>;
}

template <int kFilter>
SpanKernel PickRect(int blend, bool depth, bool texOnly, bool wide) {
    switch (blend) {
        case kPreset1:
            return depth ? PickRectTexOnly<kFilter, kPreset1, true>(texOnly, wide)
                         : PickRectTexOnly<kFilter, kPreset1, false>(texOnly, wide);
        case kAnyBlend:
            return depth ? PickRectTexOnly<kFilter, kAnyBlend, true>(texOnly, wide)
                         : PickRectTexOnly<kFilter, kAnyBlend, false>(texOnly, wide);
        default:
            return depth ? PickRectTexOnly<kFilter, kNoBlend, true>(texOnly, wide)
                         : PickRectTexOnly<kFilter, kNoBlend, false>(texOnly, wide);
    }
}

template <int kFilter, bool kGouraud, int kBlend, bool kDepth>
SpanKernel PickTexOnly(bool texOnly) {
    return texOnly ? &SpansAvx2<kFilter, kGouraud, kBlend, kDepth, true>
                   : &SpansAvx2<kFilter, kGouraud, kBlend, kDepth, false>;
}

template <int kFilter, bool kGouraud, int kBlend>
SpanKernel PickDepth(bool depth, bool texOnly) {
    return depth ? PickTexOnly<kFilter, kGouraud, kBlend, true>(texOnly)
                 : PickTexOnly<kFilter, kGouraud, kBlend, false>(texOnly);
}

template <int kFilter, bool kGouraud>
SpanKernel PickBlend(int blend, bool depth, bool texOnly) {
    switch (blend) {
        case kPreset1:
            return PickDepth<kFilter, kGouraud, kPreset1>(depth, texOnly);
        case kAnyBlend:
            return PickDepth<kFilter, kGouraud, kAnyBlend>(depth, texOnly);
        default:
            return PickDepth<kFilter, kGouraud, kNoBlend>(depth, texOnly);
    }
}

template <int kFilter>
SpanKernel PickGouraud(bool gouraud, int blend, bool depth, bool texOnly) {
    // The texture alone needs no diffuse colour: Gouraud shading makes no difference then.
    if (texOnly) return PickBlend<kFilter, false>(blend, depth, true);
    return gouraud ? PickBlend<kFilter, true>(blend, depth, false)
                   : PickBlend<kFilter, false>(blend, depth, false);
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

uint64_t RectangleKernelDraws() { return rectangleDraws; }
uint64_t WideRectangleKernelDraws() { return rectangleDrawsWide; }

bool WideKernelsSupported() {
#if RASTER_HAVE_X86
    static const bool supported = KernelsSupported() && __builtin_cpu_supports("avx512f") &&
                                  __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    return supported;
#else
    return false;
#endif
}

void AllowWideKernels(bool allow) { wideAllowed.store(allow, std::memory_order_relaxed); }

KernelPlan PlanKernels(const Pipeline& p) {
    KernelPlan k;
    k.pipeline = &p;
    if (!KernelsSupported()) return k;
    const Format tf = p.target->format;
    if ((tf != kFmtA8R8G8B8 && tf != kFmtX8R8G8B8 && tf != kFmtR5G6B5) || p.writeMask != 15) return k;
    const int align = tf == kFmtR5G6B5 ? 1 : 3;
    if ((reinterpret_cast<uintptr_t>(p.target->bits) & align) || (p.target->pitch & align)) return k;
    k.targetX8 = tf == kFmtX8R8G8B8;
    k.target565 = tf == kFmtR5G6B5;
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

SpanKernel SelectKernel(const KernelPlan& k, const Triangle& t, KernelTriangle* out) {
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
    out->rect = t.rect;
    out->colorMode = k.colorMode;
    out->alphaMode = k.alphaMode;
    if (!out->gouraud) {
        if ((out->color & 0xFFFFFF) == 0xFFFFFF && out->colorMode == StageMode::kModulate)
            out->colorMode = StageMode::kTexture;
        if ((out->color >> 24) == 0xFF && out->alphaMode == StageMode::kModulate)
            out->alphaMode = StageMode::kTexture;
    }
    const Pipeline& p = *k.pipeline;
    const int blend =
        !p.blend ? kNoBlend
        : (p.srcBlend == kBlendSrcAlpha && p.dstBlend == kBlendInvSrcAlpha && p.blendOp == kBlendOpAdd)
            ? kPreset1
            : kAnyBlend;
    const bool depth = p.depth != nullptr;
    const bool texOnly = out->colorMode == StageMode::kTexture && out->alphaMode == StageMode::kTexture;
    if (textured && (!out->gouraud || texOnly) && t.rect && t.tex[0][1].a == 0 && t.tex[0][0].b == 0 &&
        !k.target565 && (!depth || (t.z.a == 0 && t.z.b == 0)))
    {
        const bool wide = WideKernelsSupported() && wideAllowed.load(std::memory_order_relaxed);
        return t.filter[0] == kTexfLinear ? PickRect<2>(blend, depth, texOnly, wide)
                                          : PickRect<1>(blend, depth, texOnly, wide);
    }
    switch (textured ? (t.filter[0] == kTexfLinear ? 2 : 1) : 0) {
        case 1:
            return PickGouraud<1>(out->gouraud, blend, depth, texOnly);
        case 2:
            return PickGouraud<2>(out->gouraud, blend, depth, texOnly);
        default:
            return PickGouraud<0>(out->gouraud, blend, depth, texOnly);
    }
#else
    (void)k;
    (void)t;
    (void)out;
    return nullptr;
#endif
}

}  // namespace plat::gpu::raster
