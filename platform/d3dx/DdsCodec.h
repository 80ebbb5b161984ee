// DDS images without block compression: one 2-D surface of 8, 16, 24 or 32 bits per pixel described
// by its channel masks (RGB with or without alpha, luminance, alpha only), the first level of its mip
// chain. This is the form in which the engine hands its own decoded archive images to the loader:
// a 128-byte header and 32-bit pixels with the masks of A8R8G8B8. Block-compressed, cube and volume
// files are recognised and refused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/d3dx/ImageTypes.h"

namespace plat::d3dx {

bool IsDdsFile(const uint8_t* data, size_t size);
bool ReadDdsInfo(const uint8_t* data, size_t size, ImageInfo* info);
bool DecodeDds(const uint8_t* data, size_t size, ArgbImage* image);

}  // namespace plat::d3dx
