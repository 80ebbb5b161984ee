// PNG images through libpng: every colour type and bit depth comes out as 8-bit A8R8G8B8 (palettes,
// grey and 16-bit channels expanded or scaled, transparency chunks turned into alpha). No gamma is
// applied: the stored values are the pixels. The image loader's decoder, and the reader of the
// pictures the device and the tests write; PngWriter is the other half of the PNG module.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/png/ArgbImage.h"

namespace plat::png {

// What the header says.
struct PngHeader {
    uint32_t width = 0;
    uint32_t height = 0;
    bool alpha = false;  // an alpha channel or a transparency chunk
};

bool IsPngFile(const uint8_t* data, size_t size);
// Header only; false for anything libpng refuses or an image beyond the size limits.
bool ReadPngHeader(const uint8_t* data, size_t size, PngHeader* header);
// The whole image; false (and `image` empty) for a damaged, truncated or oversized file.
bool DecodePng(const uint8_t* data, size_t size, ArgbImage* image);
// The image row by row (an interlaced one is decoded whole first); false for a damaged, truncated or
// oversized file, which may have handed some rows to the sink already.
bool DecodePngRows(const uint8_t* data, size_t size, ImageRowSink* sink);
// The whole image from a file; false when it cannot be read.
bool ReadPngFile(const char* path, ArgbImage* image);

}  // namespace plat::png
