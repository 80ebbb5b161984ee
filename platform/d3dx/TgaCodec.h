// TGA images: true-colour pictures of 24 or 32 bits, stored plain (type 2) or run-length encoded
// (type 10), with the first row at the bottom or at the top and rows running either way. Other
// kinds of TGA (colour-mapped, grey, 15/16-bit) are recognised and refused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/d3dx/ImageTypes.h"

namespace plat::d3dx {

// TGA has no signature: a file is taken for one when its 18-byte header is consistent.
bool IsTgaFile(const uint8_t* data, size_t size);
// Header only; false for the kinds this reader refuses or an image beyond the size limits.
bool ReadTgaInfo(const uint8_t* data, size_t size, ImageInfo* info);
// The whole image; false (and `image` empty) for a refused, damaged or truncated file.
bool DecodeTga(const uint8_t* data, size_t size, ArgbImage* image);
// The image row by row from the top: plain files and top-down run-length files straight from the
// file, bottom-up run-length ones decoded whole first. False for a refused, damaged or truncated file,
// which may have handed some rows to the sink already.
bool DecodeTgaRows(const uint8_t* data, size_t size, ImageRowSink* sink);

}  // namespace plat::d3dx
