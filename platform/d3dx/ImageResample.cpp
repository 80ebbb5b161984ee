#include "platform/d3dx/ImageResample.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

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

// Separable filtering: rows through the horizontal weights as the vertical weights first need them,
// kept in a ring as deep as the most rows one target row takes; then each target row from the ring.
bool Filter(const ArgbView& s, const Axis& ax, const Axis& ay, uint32_t width, uint32_t height,
            ResampleSink* sink) {
    const uint32_t depth = ay.maxTaps;
    const size_t rowValues = size_t{width} * 4;
    std::unique_ptr<uint32_t[]> ring(new (std::nothrow) uint32_t[rowValues * depth]);
    std::unique_ptr<uint32_t[]> out(new (std::nothrow) uint32_t[width]);
    if (!ring || !out) return false;
    const RoundedQuotient divide(uint64_t{ax.denominator} * ay.denominator);
    // Weight sums per channel of a target pixel stay below 2^32 only for small images; 64 bits for all.
    std::unique_ptr<uint64_t[]> acc(new (std::nothrow) uint64_t[rowValues]);
    if (!acc) return false;
    uint32_t next = 0;  // the next source row to filter into the ring
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t begin = ay.start[y], taps = ay.Taps(y);
        next = std::max(next, begin);
        for (; next < begin + taps; ++next) {
            FilterRow(s.pixels + next * s.stride, ax, width, ring.get() + (next % depth) * rowValues);
        }
        const uint32_t* w = ay.weights.data() + ay.first[y];
        std::fill(acc.get(), acc.get() + rowValues, 0);
        for (uint32_t k = 0; k < taps; ++k) {
            const uint32_t* row = ring.get() + ((begin + k) % depth) * rowValues;
            const uint64_t wk = w[k];
            for (size_t i = 0; i < rowValues; ++i) acc[i] += wk * row[i];
        }
        for (uint32_t x = 0; x < width; ++x) {
            const uint64_t* c = acc.get() + 4 * size_t{x};
            out[x] = divide(c[0]) | divide(c[1]) << 8 | divide(c[2]) << 16 | divide(c[3]) << 24;
        }
        sink->Row(y, out.get());
    }
    return true;
}

bool Copy(const ArgbView& s, uint32_t width, uint32_t height, ResampleSink* sink) {
    // Rows of the source that reach across the target are handed over in place; the others are
    // completed with transparent black in a row of their own.
    std::unique_ptr<uint32_t[]> out;
    if (s.width < width || s.height < height) {
        out.reset(new (std::nothrow) uint32_t[width]);
        if (!out) return false;
        std::fill(out.get(), out.get() + width, 0);
    }
    const uint32_t cw = std::min(s.width, width);
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t* src = y < s.height ? s.pixels + y * s.stride : nullptr;
        if (src && s.width >= width) {
            sink->Row(y, src);
            continue;
        }
        if (src) {
            std::copy(src, src + cw, out.get());
        } else if (y == s.height) {
            std::fill(out.get(), out.get() + cw, 0);
        }
        sink->Row(y, out.get());
    }
    return true;
}

// The nearest source pixel to each target pixel's centre: floor((2i + 1) src / (2 dst)).
bool Point(const ArgbView& s, uint32_t width, uint32_t height, ResampleSink* sink) {
    std::unique_ptr<uint32_t[]> column(new (std::nothrow) uint32_t[width]);
    std::unique_ptr<uint32_t[]> out(new (std::nothrow) uint32_t[width]);
    if (!column || !out) return false;
    auto nearest = [](uint32_t i, uint32_t src, uint32_t dst) {
        return static_cast<uint32_t>(std::min<uint64_t>(src - 1, (2 * uint64_t{i} + 1) * src / (2 * uint64_t{dst})));
    };
    for (uint32_t x = 0; x < width; ++x) column[x] = nearest(x, s.width, width);
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t* src = s.pixels + nearest(y, s.height, height) * s.stride;
        for (uint32_t x = 0; x < width; ++x) out[x] = src[column[x]];
        sink->Row(y, out.get());
    }
    return true;
}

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
    if (!sink || !s.pixels || s.width == 0 || s.height == 0 || width == 0 || height == 0) return false;
    try {
        filter &= 0xFF;
        if (filter == kFilterNone || (s.width == width && s.height == height)) return Copy(s, width, height, sink);
        if (filter == kFilterPoint) return Point(s, width, height, sink);
        if (filter == kFilterLinear) {
            return Filter(s, LinearAxis(s.width, width), LinearAxis(s.height, height), width, height, sink);
        }
        return Filter(s, AreaAxis(s.width, width), AreaAxis(s.height, height), width, height, sink);
    } catch (const std::bad_alloc&) {
        return false;
    }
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
