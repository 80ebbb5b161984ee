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

enum BlendKind { kNoBlend = 0, kPreset1 = 1, kAnyBlend = 2 };

// Where a rectangle row's upper and lower texture rows, filtered across, come from.
enum RowSource : uint8_t { kFromTexture, kFromCache, kSameAsTop, kUnused };

// The first texel of a window of `window` texels that holds lanes from `first` on, kept inside the
// row.
inline int WindowBase(int first, int shift, int width, int window = 16) {
    const int base = first - shift;
    return base + window <= width ? base : width - window;
}

// The texel index brought into the texture by wrap (power of two) or clamp.
inline int AddressScalar(int i, bool wrap, int size) {
    if (wrap) return i & (size - 1);
    return i < 0 ? 0 : i >= size ? size - 1 : i;
}

// A plane at pixel (x, y) in wrapping 32-bit arithmetic: the triangle's values fit in 32 bits, so
// wrapping gives them exactly.
inline uint32_t PlaneAt(const Plane& pl, int x, int y) {
    return static_cast<uint32_t>(pl.c) + static_cast<uint32_t>(pl.a) * static_cast<uint32_t>(x) +
           static_cast<uint32_t>(pl.b) * static_cast<uint32_t>(y);
}

// Asks for the cache lines of [from, to).
inline void PrefetchLines(const uint8_t* from, const uint8_t* to) {
    const uintptr_t end = reinterpret_cast<uintptr_t>(to);
    for (uintptr_t a = reinterpret_cast<uintptr_t>(from) & ~uintptr_t{63}; a < end; a += 64)
        _mm_prefetch(reinterpret_cast<const char*>(a), _MM_HINT_T0);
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


// Eight pixels at a time in 256-bit registers: the general span kernel and the rectangle kernel.
namespace avx2 {

#define RK_TARGET __attribute__((target("avx2")))
#define RK_INLINE __attribute__((target("avx2"), always_inline)) inline
#define RK_MM(op) _mm256_##op
#define RK_SI(op) _mm256_##op##_si256

using Vec = __m256i;
using Mask = __m256i;    // a lane all ones where it holds
using Depths = __m128i;  // eight 16-bit depths
constexpr int kLanes = 8;
constexpr int kAllBits = 0xFF;

RK_INLINE Vec LaneIndex() { return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7); }
RK_INLINE Vec Srli32(Vec v, int n) { return _mm256_srli_epi32(v, n); }
RK_INLINE Vec Srai32(Vec v, int n) { return _mm256_srai_epi32(v, n); }
RK_INLINE Mask FirstLanes(int n) { return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), LaneIndex()); }
RK_INLINE Mask MaskIf(bool all) { return _mm256_set1_epi32(all ? -1 : 0); }
RK_INLINE int Bits(Mask m) { return _mm256_movemask_ps(_mm256_castsi256_ps(m)); }
RK_INLINE Mask CmpGt32(Vec a, Vec b) { return _mm256_cmpgt_epi32(a, b); }
RK_INLINE Mask CmpEq32(Vec a, Vec b) { return _mm256_cmpeq_epi32(a, b); }
RK_INLINE Depths SetDepths(int z) { return _mm_set1_epi16(static_cast<int16_t>(z)); }

// Eight texels picked from sixteen consecutive ones by index 0..15.
RK_INLINE Vec Pick(Vec lo, Vec hi, Vec idx) {
    // Bit 3 of the index, moved to the sign bit, chooses the upper eight.
    return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(_mm256_permutevar8x32_epi32(lo, idx)),
                                                _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(hi, idx)),
                                                _mm256_castsi256_ps(_mm256_slli_epi32(idx, 28))));
}

// The lanes of `inside` (bits) all in 0..limit.
RK_INLINE bool InWindow(Vec idx, int limit, int inside = kAllBits) {
    const Vec lim = _mm256_set1_epi32(limit);
    return (Bits(_mm256_cmpeq_epi32(_mm256_max_epu32(idx, lim), lim)) & inside) == inside;
}

// Eight 16-bit depths (the first n when not kFull) widened to 32-bit lanes.
template <bool kFull>
RK_INLINE Vec LoadDepth(const uint16_t* zrow, int n, Mask) {
    if constexpr (kFull) {
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zrow)));
    } else {
        uint16_t tmp[8] = {};
        std::memcpy(tmp, zrow, static_cast<size_t>(n) * 2);
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tmp)));
    }
}

// The first n of eight 16-bit values.
RK_INLINE void Store16(uint16_t* p, __m128i v, int n) {
    if (n == 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
    } else {
        uint16_t tmp[8];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(tmp), v);
        std::memcpy(p, tmp, static_cast<size_t>(n) * 2);
    }
}

// The new depth where `pass` holds, the old one elsewhere, over the first n (all when kFull).
template <bool kFull>
RK_INLINE void StoreDepth(uint16_t* zrow, int n, Mask pass, int passBits, Vec zOld, Vec zNew, Depths zNew16) {
    const __m128i z16 =
        passBits == kAllBits
            ? zNew16
            : _mm256_castsi256_si128(_mm256_permute4x64_epi64(
                  _mm256_packus_epi32(_mm256_blendv_epi8(zOld, zNew, pass), _mm256_setzero_si256()), 0x08));
    Store16(zrow, z16, kFull ? 8 : n);
}

template <bool kFull>
RK_INLINE Vec LoadPixels(const uint8_t* dst, Mask pass) {
    if constexpr (kFull) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), pass);
}

template <bool kFull>
RK_INLINE void StorePixels(uint8_t* dst, Mask pass, int passBits, Vec out) {
    if (passBits == kAllBits) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
    } else if constexpr (kFull) {
        // Cheaper than a masked store: what fails keeps the bytes it had.
        const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_blendv_epi8(old, out, pass));
    } else {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), pass, out);
    }
}

// Filter: 0 no texture (transparent black), 1 point, 2 linear.
// kTexOnly: the stage passes the texture alone (colour and alpha).
template <int kFilter, bool kGouraud, int kBlend, bool kDepth, bool kTexOnly>
RK_TARGET void Spans(const KernelPlan& k, const KernelTriangle& kt, int y0, int rows, const Span* spans);

// A rectangle whose columns do not fit the windows takes the general kernel.
template <int kFilter, int kBlend, bool kDepth, bool kTexOnly>
RK_INLINE void Fallback(const KernelPlan& k, const KernelTriangle& kt, int y0, int rows, const Span* spans) {
    Spans<kFilter, false, kBlend, kDepth, kTexOnly>(k, kt, y0, rows, spans);
}

#include "platform/gpu/RasterKernelBody.inc"

RK_INLINE __m256i Address(__m256i i, bool wrap, int size) {
    if (wrap) return _mm256_and_si256(i, _mm256_set1_epi32(size - 1));
    return _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), _mm256_set1_epi32(size - 1));
}

RK_INLINE __m256i Clamp255(__m256i v) {
    return _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(v, 16), _mm256_setzero_si256()),
                            _mm256_set1_epi32(255));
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
    Store16(p, packed, n);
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
        ta = Pick(wl, wh, a.col->idx);
        tb = Pick(wl, wh, a.col->idx1);
    } else {
        const int base = WindowBase(_mm256_cvtsi256_si32(a.iu0), a.windowShift, a.texW);
        const __m256i idx = _mm256_sub_epi32(a.iu0, _mm256_set1_epi32(base));
        if (base >= 0 && InWindow(idx, 14)) {
            const __m256i* w = reinterpret_cast<const __m256i*>(texRow + base * 4);
            const __m256i wl = _mm256_loadu_si256(w), wh = _mm256_loadu_si256(w + 1);
            ta = Pick(wl, wh, idx);
            tb = Pick(wl, wh, _mm256_add_epi32(idx, _mm256_set1_epi32(1)));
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

template <int kFilter, bool kGouraud, int kBlend, bool kDepth, bool kTexOnly>
RK_TARGET void Spans(const KernelPlan& k, const KernelTriangle& kt, int y0, int rows, const Span* spans) {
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
    const __m256i bcastLo = SpreadLow(), bcastHi = SpreadHigh();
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
    auto prefetchRow = [&](int k) {
        const int px0 = spans[k].x0, px1 = spans[k].x1;
        if (px0 >= px1) return;
        const uint8_t* d = targetBits + static_cast<intptr_t>(y0 + k) * targetPitch;
        PrefetchLines(d + px0 * bpp, d + px1 * bpp);
        if constexpr (kDepth) {
            const uint8_t* zr = depthBits + static_cast<intptr_t>(y0 + k) * depthPitch;
            PrefetchLines(zr + px0 * 2, zr + px1 * 2);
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
                            tex = Pick(_mm256_loadu_si256(w), _mm256_loadu_si256(w + 1), idx);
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
                            Store16(zrow, packed, n);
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

#undef RK_TARGET
#undef RK_INLINE
#undef RK_MM
#undef RK_SI

}  // namespace avx2

// Sixteen pixels at a time in 512-bit registers, for processors with those instructions: the
// rectangle kernel alone, the pixels a group leaves out held in mask registers (tails, failed
// tests) so that loads and stores take exactly the lanes they should.
namespace avx512 {

#define RK_TARGET __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
#define RK_INLINE __attribute__((target("avx2,avx512f,avx512bw,avx512vl"), always_inline)) inline
#define RK_MM(op) _mm512_##op
#define RK_SI(op) _mm512_##op##_si512

using Vec = __m512i;
using Mask = __mmask16;  // a bit a lane
using Depths = __m256i;  // sixteen 16-bit depths
constexpr int kLanes = 16;
constexpr int kAllBits = 0xFFFF;

// The forms of the shifts and the widening that take all lanes leave GCC 12 warning of an undefined
// source it never reads: the zero-masked forms with every lane set are the same instructions.
RK_INLINE Vec Srli32(Vec v, int n) { return _mm512_maskz_srli_epi32(kAllBits, v, static_cast<unsigned>(n)); }
RK_INLINE Vec Srai32(Vec v, int n) { return _mm512_maskz_srai_epi32(kAllBits, v, static_cast<unsigned>(n)); }
RK_INLINE Vec LaneIndex() { return _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15); }
RK_INLINE Mask FirstLanes(int n) { return static_cast<Mask>((1u << n) - 1); }
RK_INLINE Mask MaskIf(bool all) { return static_cast<Mask>(all ? kAllBits : 0); }
RK_INLINE int Bits(Mask m) { return m; }
RK_INLINE Mask CmpEq32(Vec a, Vec b) { return _mm512_cmpeq_epi32_mask(a, b); }
RK_INLINE Mask CmpGt32(Vec a, Vec b) { return _mm512_cmpgt_epi32_mask(a, b); }
RK_INLINE Depths SetDepths(int z) { return _mm256_set1_epi16(static_cast<int16_t>(z)); }

// Sixteen texels picked from 32 consecutive ones by index 0..31.
RK_INLINE Vec Pick(Vec lo, Vec hi, Vec idx) { return _mm512_permutex2var_epi32(lo, idx, hi); }

// No lane of `inside` (bits) above limit.
RK_INLINE bool InWindow(Vec idx, int limit, int inside = kAllBits) {
    return _mm512_mask_cmpgt_epu32_mask(static_cast<Mask>(inside), idx, _mm512_set1_epi32(limit)) == 0;
}

// The depths of `lanes`, widened to 32 bits; the others read as 0.
template <bool kFull>
RK_INLINE Vec LoadDepth(const uint16_t* zrow, int, Mask lanes) {
    const __m256i z16 = kFull ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(zrow))
                              : _mm256_maskz_loadu_epi16(lanes, zrow);
    return _mm512_maskz_cvtepu16_epi32(kAllBits, z16);
}

// The rectangle's one depth into the lanes that pass; a masked store leaves the others alone.
template <bool>
RK_INLINE void StoreDepth(uint16_t* zrow, int, Mask pass, int, Vec, Vec, Depths zNew16) {
    _mm256_mask_storeu_epi16(zrow, pass, zNew16);
}

template <bool kFull>
RK_INLINE Vec LoadPixels(const uint8_t* dst, Mask pass) {
    if constexpr (kFull) return _mm512_loadu_si512(dst);
    return _mm512_maskz_loadu_epi32(pass, dst);
}

template <bool kFull>
RK_INLINE void StorePixels(uint8_t* dst, Mask pass, int passBits, Vec out) {
    if (kFull && passBits == kAllBits)
        _mm512_storeu_si512(dst, out);
    else
        _mm512_mask_storeu_epi32(dst, pass, out);
}

// A rectangle whose columns do not fit windows of 32 texels may still fit those of sixteen.
template <int kFilter, int kBlend, bool kDepth, bool kTexOnly>
RK_INLINE void Fallback(const KernelPlan& k, const KernelTriangle& kt, int y0, int rows, const Span* spans) {
    avx2::Rect<kFilter, kBlend, kDepth, kTexOnly>(k, kt, y0, rows, spans);
}

#include "platform/gpu/RasterKernelBody.inc"

#undef RK_TARGET
#undef RK_INLINE
#undef RK_MM
#undef RK_SI

}  // namespace avx512

template <int kFilter, int kBlend, bool kDepth>
SpanKernel PickRectTexOnly(bool texOnly, bool wide) {
    if (wide)
        return texOnly ? &avx512::Rect<kFilter, kBlend, kDepth, true>
                       : &avx512::Rect<kFilter, kBlend, kDepth, false>;
    return texOnly ? &avx2::Rect<kFilter, kBlend, kDepth, true> : &avx2::Rect<kFilter, kBlend, kDepth, false>;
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
    return texOnly ? &avx2::Spans<kFilter, kGouraud, kBlend, kDepth, true>
                   : &avx2::Spans<kFilter, kGouraud, kBlend, kDepth, false>;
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
