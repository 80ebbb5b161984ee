// PNG files for the demo data's pictures, encoded in memory with libpng.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mkdata {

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

}  // namespace mkdata
