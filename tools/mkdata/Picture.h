// The demo data's pictures: RGBA pixels drawn in memory, stored as PNG files through the platform's
// PNG module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"

namespace mkdata {

// A colour as the pictures store it (0xAARRGGBB), each channel clamped to 0..255 so shading arithmetic
// that overshoots stays in its own channel.
constexpr uint32_t Rgb(int r, int g, int b, int a = 255) {
    auto c = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
}

// An RGBA picture of 0xAARRGGBB pixels, rows top to bottom.
struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> argb;

    Picture(uint32_t w, uint32_t h, uint32_t fill = 0) : width(w), height(h), argb(size_t{w} * h, fill) {}
    uint32_t& At(uint32_t x, uint32_t y) { return argb[size_t{y} * width + x]; }
    // Fills the rectangle, cut to the picture.
    void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
};

// An 8-bit RGBA PNG; empty when libpng fails.
std::vector<uint8_t> EncodePng(const Picture& picture);

// A compact PNG for pictures of few colours, such as the placeholder art: an 8-bit palette stored for
// runs, so a checker of flat colours costs a fraction of an RGBA file to make and to store. Empty when
// the picture has more than 256 colours or libpng fails.
std::vector<uint8_t> EncodeIndexedPng(const Picture& picture);

// Adds the picture to the tree under `name`: indexed when its colours allow, full RGBA otherwise.
bool AddCompactPng(DataTree& tree, const std::string& name, const Picture& picture, std::string* error);

}  // namespace mkdata
