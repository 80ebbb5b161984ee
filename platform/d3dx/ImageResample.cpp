#include "platform/d3dx/ImageResample.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace plat::d3dx {
namespace {

uint32_t Channel(uint32_t argb, int c) { return (argb >> (8 * c)) & 0xFF; }

uint32_t Pack(const float* ch) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        const float v = std::clamp(ch[c] + 0.5f, 0.0f, 255.0f);
        out |= static_cast<uint32_t>(v) << (8 * c);
    }
    return out;
}

// The source pixels that make up each target pixel along one axis, with their weights.
struct Tap {
    uint32_t index;
    float weight;
};
struct Taps {
    std::vector<uint32_t> first;  // per target pixel: offset into taps (one past the end at [n])
    std::vector<Tap> taps;
};

// Area weights: target pixel i covers [i * s, (i + 1) * s) of the source, s = src / dst.
Taps AreaTaps(uint32_t src, uint32_t dst) {
    Taps t;
    t.first.reserve(dst + 1);
    const double scale = static_cast<double>(src) / dst;
    for (uint32_t i = 0; i < dst; ++i) {
        t.first.push_back(static_cast<uint32_t>(t.taps.size()));
        const double lo = i * scale, hi = (i + 1) * scale;
        const uint32_t begin = static_cast<uint32_t>(lo);
        const uint32_t end = std::min(src, static_cast<uint32_t>(std::ceil(hi)));
        for (uint32_t j = begin; j < end; ++j) {
            const double overlap = std::min(hi, j + 1.0) - std::max(lo, static_cast<double>(j));
            if (overlap > 0) t.taps.push_back({j, static_cast<float>(overlap / scale)});
        }
    }
    t.first.push_back(static_cast<uint32_t>(t.taps.size()));
    return t;
}

// Bilinear weights between the two source pixels around each target pixel's centre.
Taps LinearTaps(uint32_t src, uint32_t dst) {
    Taps t;
    t.first.reserve(dst + 1);
    const double scale = static_cast<double>(src) / dst;
    for (uint32_t i = 0; i < dst; ++i) {
        t.first.push_back(static_cast<uint32_t>(t.taps.size()));
        const double f = std::clamp((i + 0.5) * scale - 0.5, 0.0, static_cast<double>(src - 1));
        const uint32_t a = static_cast<uint32_t>(f);
        const uint32_t b = std::min(a + 1, src - 1);
        const float w = static_cast<float>(f - a);
        t.taps.push_back({a, 1.0f - w});
        if (b != a && w > 0) t.taps.push_back({b, w});
    }
    t.first.push_back(static_cast<uint32_t>(t.taps.size()));
    return t;
}

// Separable filtering with the given taps: rows first, then columns.
void Filter(const ArgbImage& image, const gpu::Rect& s, const Taps& tx, const Taps& ty, ArgbImage* out) {
    const uint32_t sh = static_cast<uint32_t>(s.bottom - s.top);
    const uint32_t dw = out->width, dh = out->height;
    std::vector<float> rows(size_t{sh} * dw * 4);
    for (uint32_t y = 0; y < sh; ++y) {
        const uint32_t* src = image.pixels.data() + size_t(s.top + y) * image.width + s.left;
        float* row = rows.data() + size_t{y} * dw * 4;
        for (uint32_t x = 0; x < dw; ++x) {
            float acc[4] = {};
            for (uint32_t k = tx.first[x]; k < tx.first[x + 1]; ++k) {
                const uint32_t p = src[tx.taps[k].index];
                for (int c = 0; c < 4; ++c) acc[c] += tx.taps[k].weight * Channel(p, c);
            }
            std::copy(acc, acc + 4, row + size_t{x} * 4);
        }
    }
    for (uint32_t y = 0; y < dh; ++y) {
        for (uint32_t x = 0; x < dw; ++x) {
            float acc[4] = {};
            for (uint32_t k = ty.first[y]; k < ty.first[y + 1]; ++k) {
                const float* p = rows.data() + (size_t{ty.taps[k].index} * dw + x) * 4;
                for (int c = 0; c < 4; ++c) acc[c] += ty.taps[k].weight * p[c];
            }
            out->pixels[size_t{y} * dw + x] = Pack(acc);
        }
    }
}

}  // namespace

void ApplyColorKey(ArgbImage* image, uint32_t key) {
    if (!image || key == 0) return;
    for (uint32_t& p : image->pixels) {
        if (p == key) p = 0;
    }
}

bool Resample(const ArgbImage& image, const gpu::Rect& s, uint32_t width, uint32_t height, uint32_t filter,
              ArgbImage* out) {
    if (!out || width == 0 || height == 0) return false;
    if (s.left < 0 || s.top < 0 || s.left >= s.right || s.top >= s.bottom ||
        static_cast<uint32_t>(s.right) > image.width || static_cast<uint32_t>(s.bottom) > image.height) {
        return false;
    }
    const uint32_t sw = static_cast<uint32_t>(s.right - s.left), sh = static_cast<uint32_t>(s.bottom - s.top);
    try {
        out->width = width;
        out->height = height;
        out->pixels.assign(size_t{width} * height, 0);
        filter &= 0xFF;
        if (filter == kFilterNone || (sw == width && sh == height)) {
            const uint32_t cw = std::min(sw, width), ch = std::min(sh, height);
            for (uint32_t y = 0; y < ch; ++y) {
                const uint32_t* src = image.pixels.data() + size_t(s.top + y) * image.width + s.left;
                std::copy(src, src + cw, out->pixels.data() + size_t{y} * width);
            }
        } else if (filter == kFilterPoint) {
            for (uint32_t y = 0; y < height; ++y) {
                const uint32_t sy = std::min(sh - 1, static_cast<uint32_t>((y + 0.5) * sh / height));
                for (uint32_t x = 0; x < width; ++x) {
                    const uint32_t sx = std::min(sw - 1, static_cast<uint32_t>((x + 0.5) * sw / width));
                    out->pixels[size_t{y} * width + x] = image.At(s.left + sx, s.top + sy);
                }
            }
        } else if (filter == kFilterLinear) {
            Filter(image, s, LinearTaps(sw, width), LinearTaps(sh, height), out);
        } else {
            Filter(image, s, AreaTaps(sw, width), AreaTaps(sh, height), out);
        }
    } catch (const std::bad_alloc&) {
        *out = ArgbImage{};
        return false;
    }
    return true;
}

}  // namespace plat::d3dx
