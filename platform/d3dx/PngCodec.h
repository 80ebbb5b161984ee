// PNG images through libpng: every colour type and bit depth comes out as 8-bit A8R8G8B8 (palettes,
// grey and 16-bit channels expanded or scaled, transparency chunks turned into alpha). No gamma is
// applied: the stored values are the pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/d3dx/ImageTypes.h"

namespace plat::d3dx {

bool IsPngFile(const uint8_t* data, size_t size);
// Header only; false for anything libpng refuses or an image beyond the size limits.
bool ReadPngInfo(const uint8_t* data, size_t size, ImageInfo* info);
// The whole image; false (and `image` empty) for a damaged, truncated or oversized file.
bool DecodePng(const uint8_t* data, size_t size, ArgbImage* image);
// The image row by row (an interlaced one is decoded whole first); false for a damaged, truncated or
// oversized file, which may have handed some rows to the sink already.
bool DecodePngRows(const uint8_t* data, size_t size, ImageRowSink* sink);

}  // namespace plat::d3dx
