#include "platform/d3dx/ImageResample.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// Channel bytes are written in place as B, G, R, A: one little-endian 0xAARRGGBB word.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

namespace plat::d3dx {
namespace {

// The source pixels that make up each target pixel along one axis: a run of consecutive pixels from
// start[i], with integer weights that add up to `denominator` for every target pixel. Integer weights
// keep the means exact: no rounding error can move a result across a half.
struct Axis {
    std::vector<uint32_t> start;  // per target pixel: its first source pixel
    std::vector<uint32_t> first;  // per target pixel: offset of its weights (one past the end at [n])
    std::vector<uint32_t> weights;
    uint32_t denominator = 1;
    uint32_t maxTaps = 0;

    uint32_t Taps(uint32_t i) const { return first[i + 1] - first[i]; }
    void Close(uint32_t i) {
        first.push_back(static_cast<uint32_t>(weights.size()));
        maxTaps = std::max(maxTaps, Taps(i));
    }
};

// Area weights: target pixel i covers [i * src / dst, (i + 1) * src / dst) of the source. Counted in
// 1/dst of a source pixel every overlap is a whole number, and the weights add up to src.
Axis AreaAxis(uint32_t src, uint32_t dst) {
    Axis a;
    a.denominator = src;
    a.start.reserve(dst);
    a.first.reserve(size_t{dst} + 1);
    a.first.push_back(0);
    for (uint32_t i = 0; i < dst; ++i) {
        const uint64_t lo = uint64_t{i} * src, hi = lo + src;
        const auto begin = static_cast<uint32_t>(lo / dst);
        const auto end = static_cast<uint32_t>(std::min<uint64_t>(src, (hi + dst - 1) / dst));
        a.start.push_back(begin);
        for (uint32_t j = begin; j < end; ++j) {
            const uint64_t overlap = std::min(hi, uint64_t{j + 1} * dst) - std::max(lo, uint64_t{j} * dst);
            a.weights.push_back(static_cast<uint32_t>(overlap));
        }
        a.Close(i);
    }
    return a;
}

// Bilinear weights between the two source pixels around each target pixel's centre, which lies at
// ((2i + 1) src - dst) / (2 dst) in source pixels, held to the first and last pixel.
Axis LinearAxis(uint32_t src, uint32_t dst) {
    Axis a;
    const uint64_t den = uint64_t{2} * dst;
    a.denominator = static_cast<uint32_t>(den);
    a.start.reserve(dst);
    a.first.reserve(size_t{dst} + 1);
    a.first.push_back(0);
    for (uint32_t i = 0; i < dst; ++i) {
        const int64_t centre = static_cast<int64_t>((2 * uint64_t{i} + 1) * src) - static_cast<int64_t>(dst);
        uint64_t at = 0, frac = 0;
        if (centre > 0) {
            at = static_cast<uint64_t>(centre) / den;
            frac = static_cast<uint64_t>(centre) % den;
        }
        if (at >= src - 1) {
            at = src - 1;
            frac = 0;
        }
        a.start.push_back(static_cast<uint32_t>(at));
        a.weights.push_back(static_cast<uint32_t>(den - frac));
        if (frac > 0) a.weights.push_back(static_cast<uint32_t>(frac));
        a.Close(i);
    }
    return a;
}

// floor(n / d + 1/2) for a fixed d, without a division per channel: a reciprocal estimate that is at
// most one short, then one correction.
class RoundedQuotient {
  public:
    explicit RoundedQuotient(uint64_t d) : d2_(2 * d), half_(d), inverse_(~uint64_t{0} / d2_) {}
    uint32_t operator()(uint64_t n) const {
        const uint64_t m = 2 * n + half_;
        uint64_t q = static_cast<uint64_t>((static_cast<unsigned __int128>(m) * inverse_) >> 64);
        if (m - q * d2_ >= d2_) ++q;
        return static_cast<uint32_t>(q);
    }

  private:
    uint64_t d2_, half_, inverse_;
};

// One source row through the horizontal weights: four channel sums per target pixel (B, G, R, A).
void FilterRow(const uint32_t* src, const Axis& ax, uint32_t width, uint32_t* out) {
    for (uint32_t x = 0; x < width; ++x) {
        const uint32_t* p = src + ax.start[x];
        const uint32_t* w = ax.weights.data() + ax.first[x];
        const uint32_t n = ax.first[x + 1] - ax.first[x];
        uint32_t b = 0, g = 0, r = 0, a = 0;
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t v = p[k], wk = w[k];
            b += wk * (v & 0xFF);
            g += wk * ((v >> 8) & 0xFF);
            r += wk * ((v >> 16) & 0xFF);
            a += wk * (v >> 24);
        }
        out[4 * x] = b;
        out[4 * x + 1] = g;
        out[4 * x + 2] = r;
        out[4 * x + 3] = a;
    }
}

// The vertical pass of the 32-bit path for one target row: the weighted sum of the ring's rows per
// channel value, then floor((2 sum + d) / 2d) by a rounded-up reciprocal that is at most one too
// large and one correction; the channel bytes land in place (B, G, R, A in memory is 0xAARRGGBB).
void NarrowRow(const uint32_t* const* rows, const uint32_t* w, uint32_t taps, size_t begin, size_t values,
               uint32_t half, uint32_t twice, uint32_t inverse, uint8_t* out) {
    for (size_t i = begin; i < values; ++i) {
        uint32_t a = w[0] * rows[0][i];
        for (uint32_t k = 1; k < taps; ++k) a += w[k] * rows[k][i];
        const uint32_t m = 2 * a + half;
        uint32_t q = static_cast<uint32_t>((uint64_t{m} * inverse) >> 32);
        q -= uint64_t{q} * twice > m ? 1u : 0u;
        out[i] = static_cast<uint8_t>(q);
    }
}

#if defined(__x86_64__) || defined(__i386__)
// The same, eight channel values at a time. The quotient's high half comes from the even and the odd
// lanes' 64-bit products; the correction compares m - q * 2d in 32 bits, which wraps to a value of
// at least 2d exactly when q is one too large. Returns how many values it did (a multiple of 8).
__attribute__((target("avx2"))) size_t NarrowRowAvx2(const uint32_t* const* rows, const uint32_t* w,
                                                     uint32_t taps, size_t values, uint32_t half,
                                                     uint32_t twice, uint32_t inverse, uint8_t* out) {
    const __m256i vHalf = _mm256_set1_epi32(static_cast<int>(half));
    const __m256i vTwice = _mm256_set1_epi32(static_cast<int>(twice));
    const __m256i vInverse = _mm256_set1_epi32(static_cast<int>(inverse));
    const size_t n = values & ~size_t{7};
    for (size_t i = 0; i < n; i += 8) {
        __m256i a = _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(w[0])),
                                       _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[0] + i)));
        for (uint32_t k = 1; k < taps; ++k) {
            a = _mm256_add_epi32(a, _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(w[k])),
                                                       _mm256_loadu_si256(
                                                           reinterpret_cast<const __m256i*>(rows[k] + i))));
        }
        const __m256i m = _mm256_add_epi32(_mm256_add_epi32(a, a), vHalf);
        const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(m, vInverse), 32);
        const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(m, 32), vInverse);
        __m256i q = _mm256_blend_epi32(even, odd, 0xAA);
        const __m256i rest = _mm256_sub_epi32(m, _mm256_mullo_epi32(q, vTwice));
        const __m256i tooLarge = _mm256_cmpeq_epi32(_mm256_max_epu32(rest, vTwice), rest);
        q = _mm256_add_epi32(q, tooLarge);  // -1 where too large
        const __m256i words = _mm256_packus_epi32(q, q);
        const __m256i bytes = _mm256_packus_epi16(words, words);
        const int lo = _mm_cvtsi128_si32(_mm256_castsi256_si128(bytes));
        const int hi = _mm_cvtsi128_si32(_mm256_extracti128_si256(bytes, 1));
        std::memcpy(out + i, &lo, 4);
        std::memcpy(out + i + 4, &hi, 4);
    }
    return n;
}

// FilterRow with a pixel's four channels widened to 32 bits side by side in one register.
__attribute__((target("avx2"))) void FilterRowAvx2(const uint32_t* src, const Axis& ax, uint32_t width,
                                                   uint32_t* out) {
    const uint32_t* starts = ax.start.data();
    const uint32_t* firsts = ax.first.data();
    const uint32_t* weights = ax.weights.data();
    for (uint32_t x = 0; x < width; ++x) {
        const uint32_t* p = src + starts[x];
        const uint32_t* w = weights + firsts[x];
        const uint32_t n = firsts[x + 1] - firsts[x];
        __m128i sum = _mm_setzero_si128();
        for (uint32_t k = 0; k < n; ++k) {
            const __m128i channels = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(static_cast<int>(p[k])));
            sum = _mm_add_epi32(sum, _mm_mullo_epi32(channels, _mm_set1_epi32(static_cast<int>(w[k]))));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * size_t{x}), sum);
    }
}

bool vectorsAllowed = true;

bool HaveAvx2() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported && vectorsAllowed;
}
#else
void FilterRowAvx2(const uint32_t*, const Axis&, uint32_t, uint32_t*) {}
size_t NarrowRowAvx2(const uint32_t* const*, const uint32_t*, uint32_t, size_t, uint32_t, uint32_t, uint32_t,
                     uint8_t*) {
    return 0;
}
bool HaveAvx2() { return false; }
#endif

// The nearest source pixel to each target pixel's centre: floor((2i + 1) src / (2 dst)).
uint32_t Nearest(uint32_t i, uint32_t src, uint32_t dst) {
    return static_cast<uint32_t>(std::min<uint64_t>(src - 1, (2 * uint64_t{i} + 1) * src / (2 * uint64_t{dst})));
}

}  // namespace

void AllowResampleVectors(bool allowed) {
#if defined(__x86_64__) || defined(__i386__)
    vectorsAllowed = allowed;
#else
    (void)allowed;
#endif
}

struct Resampler::State {
    enum class Mode { kCopy, kPoint, kFilter } mode = Mode::kCopy;
    uint32_t sourceWidth = 0, sourceHeight = 0, width = 0, height = 0;
    ResampleSink* sink = nullptr;
    uint32_t in = 0;    // source rows received
    uint32_t next = 0;  // the next target row to hand on
    std::unique_ptr<uint32_t[]> out;  // one target row
    // Point: the source column of each target column.
    std::unique_ptr<uint32_t[]> columns;
    // Filter: the weights, source rows through the horizontal weights in a ring as deep as the most
    // rows one target row takes, and the vertical sums of one target row.
    Axis ax, ay;
    std::unique_ptr<uint32_t[]> ring;
    std::unique_ptr<uint64_t[]> acc;
    RoundedQuotient divide{1};

    // Hands on target row `next` from the ring's rows.
    void EmitFiltered() {
        const size_t values = size_t{width} * 4;
        const uint32_t begin = ay.start[next], taps = ay.Taps(next), depth = ay.maxTaps;
        const uint32_t* w = ay.weights.data() + ay.first[next];
        if (narrow) {
            // Every sum fits 32 bits: eight channel values at a time where the processor can.
            for (uint32_t k = 0; k < taps; ++k) rows[k] = ring.get() + ((begin + k) % depth) * values;
            auto* bytes = reinterpret_cast<uint8_t*>(out.get());
            const size_t done =
                HaveAvx2() ? NarrowRowAvx2(rows.get(), w, taps, values, half32, twice32, inverse32, bytes) : 0;
            NarrowRow(rows.get(), w, taps, done, values, half32, twice32, inverse32, bytes);
        } else {
            std::fill(acc.get(), acc.get() + values, 0);
            for (uint32_t k = 0; k < taps; ++k) {
                const uint32_t* row = ring.get() + ((begin + k) % depth) * values;
                const uint64_t wk = w[k];
                for (size_t i = 0; i < values; ++i) acc[i] += wk * row[i];
            }
            for (uint32_t x = 0; x < width; ++x) {
                const uint64_t* c = acc.get() + 4 * size_t{x};
                out[x] = divide(c[0]) | divide(c[1]) << 8 | divide(c[2]) << 16 | divide(c[3]) << 24;
            }
        }
        sink->Row(next++, out.get());
    }
    // The 32-bit path, when 2 * 255 * d + d stays below 2^32 (d the product of the denominators).
    bool narrow = false;
    std::unique_ptr<const uint32_t*[]> rows;  // the ring rows of one target row
    uint32_t half32 = 0, twice32 = 1, inverse32 = 0;
};

Resampler::Resampler() = default;
Resampler::~Resampler() = default;

bool Resampler::Begin(uint32_t sourceWidth, uint32_t sourceHeight, uint32_t width, uint32_t height,
                      uint32_t filter, ResampleSink* sink) {
    s_.reset();
    if (!sink || sourceWidth == 0 || sourceHeight == 0 || width == 0 || height == 0) return false;
    try {
        auto s = std::make_unique<State>();
        s->sourceWidth = sourceWidth;
        s->sourceHeight = sourceHeight;
        s->width = width;
        s->height = height;
        s->sink = sink;
        filter &= 0xFF;
        s->out.reset(new uint32_t[width]);
        if (filter == kFilterNone || (sourceWidth == width && sourceHeight == height)) {
            s->mode = State::Mode::kCopy;
            // What lies beyond a narrower source stays transparent black.
            std::fill(s->out.get(), s->out.get() + width, 0);
        } else if (filter == kFilterPoint) {
            s->mode = State::Mode::kPoint;
            s->columns.reset(new uint32_t[width]);
            for (uint32_t x = 0; x < width; ++x) s->columns[x] = Nearest(x, sourceWidth, width);
        } else {
            s->mode = State::Mode::kFilter;
            const bool linear = filter == kFilterLinear;
            s->ax = linear ? LinearAxis(sourceWidth, width) : AreaAxis(sourceWidth, width);
            s->ay = linear ? LinearAxis(sourceHeight, height) : AreaAxis(sourceHeight, height);
            s->ring.reset(new uint32_t[size_t{width} * 4 * s->ay.maxTaps]);
            const uint64_t d = uint64_t{s->ax.denominator} * s->ay.denominator;
            s->narrow = d * 511 < (uint64_t{1} << 32);
            if (s->narrow) {
                s->rows.reset(new const uint32_t*[s->ay.maxTaps]);
                s->half32 = static_cast<uint32_t>(d);
                s->twice32 = static_cast<uint32_t>(2 * d);
                s->inverse32 = static_cast<uint32_t>(((uint64_t{1} << 32) + 2 * d - 1) / (2 * d));
            } else {
                s->acc.reset(new uint64_t[size_t{width} * 4]);
                s->divide = RoundedQuotient(d);
            }
        }
        s_ = std::move(s);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void Resampler::Push(const uint32_t* row) {
    if (!s_ || s_->in >= s_->sourceHeight) return;
    State& s = *s_;
    const uint32_t j = s.in++;
    switch (s.mode) {
        case State::Mode::kCopy:
            if (j >= s.height) return;
            if (s.sourceWidth >= s.width) {
                s.sink->Row(j, row);
            } else {
                std::copy(row, row + s.sourceWidth, s.out.get());
                s.sink->Row(j, s.out.get());
            }
            s.next = j + 1;
            return;
        case State::Mode::kPoint:
            for (; s.next < s.height && Nearest(s.next, s.sourceHeight, s.height) == j; ++s.next) {
                for (uint32_t x = 0; x < s.width; ++x) s.out[x] = row[s.columns[x]];
                s.sink->Row(s.next, s.out.get());
            }
            return;
        case State::Mode::kFilter:
            if (HaveAvx2()) {
                FilterRowAvx2(row, s.ax, s.width, s.ring.get() + (j % s.ay.maxTaps) * size_t{s.width} * 4);
            } else {
                FilterRow(row, s.ax, s.width, s.ring.get() + (j % s.ay.maxTaps) * size_t{s.width} * 4);
            }
            while (s.next < s.height && s.ay.start[s.next] + s.ay.Taps(s.next) <= j + 1) s.EmitFiltered();
            return;
    }
}

void Resampler::Finish() {
    if (!s_ || s_->mode != State::Mode::kCopy) return;
    State& s = *s_;
    std::fill(s.out.get(), s.out.get() + s.width, 0);
    for (; s.next < s.height; ++s.next) s.sink->Row(s.next, s.out.get());
}

namespace {

// Writes the rows into an image of the target's size.
class ImageSink final : public ResampleSink {
  public:
    explicit ImageSink(ArgbImage* image) : image_(image) {}
    void Row(uint32_t y, const uint32_t* pixels) override {
        std::copy(pixels, pixels + image_->width, image_->pixels.data() + size_t{y} * image_->width);
    }

  private:
    ArgbImage* image_;
};

}  // namespace

void ApplyColorKey(uint32_t* pixels, size_t count, uint32_t key) {
    if (!pixels || key == 0) return;
    for (size_t i = 0; i < count; ++i) {
        if (pixels[i] == key) pixels[i] = 0;
    }
}

void ApplyColorKey(ArgbImage* image, uint32_t key) {
    if (image) ApplyColorKey(image->pixels.data(), image->pixels.size(), key);
}

bool ResampleRows(const ArgbView& s, uint32_t width, uint32_t height, uint32_t filter, ResampleSink* sink) {
    if (!s.pixels) return false;
    Resampler resampler;
    if (!resampler.Begin(s.width, s.height, width, height, filter, sink)) return false;
    for (uint32_t y = 0; y < s.height; ++y) resampler.Push(s.pixels + y * s.stride);
    resampler.Finish();
    return true;
}

bool Resample(const ArgbImage& image, const gpu::Rect& s, uint32_t width, uint32_t height, uint32_t filter,
              ArgbImage* out) {
    if (!out || width == 0 || height == 0) return false;
    if (s.left < 0 || s.top < 0 || s.left >= s.right || s.top >= s.bottom ||
        static_cast<uint32_t>(s.right) > image.width || static_cast<uint32_t>(s.bottom) > image.height) {
        return false;
    }
    const ArgbView view{image.pixels.data() + size_t(s.top) * image.width + s.left, image.width,
                        static_cast<uint32_t>(s.right - s.left), static_cast<uint32_t>(s.bottom - s.top)};
    try {
        out->width = width;
        out->height = height;
        out->pixels.resize(size_t{width} * height);
    } catch (const std::bad_alloc&) {
        *out = ArgbImage{};
        return false;
    }
    ImageSink sink(out);
    if (!ResampleRows(view, width, height, filter, &sink)) {
        *out = ArgbImage{};
        return false;
    }
    return true;
}

}  // namespace plat::d3dx
