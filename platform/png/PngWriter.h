// PNG files written through libpng, the one place that makes them: the demo data's pictures, the
// device's back-buffer pictures and the tests' fixtures. PngCodec reads them back.
#pragma once

#include <cstdint>
#include <vector>

namespace plat::png {

// A PNG as it is stored: `rows` holds the raw scanlines (packed samples, big-endian 16-bit), one
// after another without filter bytes.
struct PngLayout {
    uint32_t width = 0, height = 0;
    int colorType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    int bitDepth = 8;
    std::vector<uint8_t> palette;  // R, G, B triples (colour type 3)
    std::vector<uint8_t> trns;     // palette alphas (3), or the transparent sample(s) as 16-bit values
    bool interlaced = false;
    // Marks the samples as sRGB, as a picture of the screen is.
    bool srgb = false;
    // For pictures of few flat colours: each row stored as the difference to the row above and
    // deflated for runs, which finds nearly everything full deflate would at a fraction of the time.
    bool runs = false;
};
// Empty when the rows are too short for the layout or libpng fails.
std::vector<uint8_t> EncodePng(const PngLayout& layout, const std::vector<uint8_t>& rows);

// An 8-bit RGBA PNG of 0xAARRGGBB pixels, rows top to bottom; empty when libpng fails.
std::vector<uint8_t> EncodeRgbaPng(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb);
// A compact PNG of the same pixels: an 8-bit palette in order of first use (with a transparency chunk
// when a colour is not opaque), stored for runs. Empty when the picture has more than 256 colours or
// libpng fails.
std::vector<uint8_t> EncodeIndexedPng(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb);
// A picture of the screen: 0xAARRGGBB pixels as RGBA, or as RGB (alpha dropped) when `alpha` is
// false. False when the file cannot be written.
bool WritePngFile(const char* path, uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                  bool alpha);

}  // namespace plat::png
