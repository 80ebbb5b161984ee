// Image files for tests, built in memory: PNG of any colour type and bit depth (with palette,
// transparency chunk and interlacing as asked), TGA of 24 or 32 bits (plain or run-length encoded,
// either origin) and the engine's in-memory DDS layout.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/png/PngWriter.h"

namespace testsupport {

// A PNG of any layout the platform's PNG module writes; `rows` holds the raw scanlines as PNG stores
// them (packed samples, big-endian 16-bit), one after another without filter bytes.
struct PngSpec : plat::png::PngLayout {
    std::vector<uint8_t> rows;
};
std::vector<uint8_t> BuildPng(const PngSpec& spec);
// An 8-bit RGBA PNG of 0xAARRGGBB pixels (rows top to bottom).
std::vector<uint8_t> BuildPngArgb(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb);

struct TgaSpec {
    bool alpha = true;  // 32-bit with alpha, else 24-bit
    bool rle = false;
    bool topOrigin = false;
    bool rightToLeft = false;
};
// A TGA of 0xAARRGGBB pixels given top to bottom, left to right.
std::vector<uint8_t> BuildTga(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                              const TgaSpec& spec);

// The 128-byte DDS header of a 32-bit A8R8G8B8 image followed by its pixels, top to bottom.
std::vector<uint8_t> BuildDds(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb);

}  // namespace testsupport
