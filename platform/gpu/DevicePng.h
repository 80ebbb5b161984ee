// Reading back device images as PNG files: the headless screenshot, and pictures for tests and people.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

// Writes the image as an RGB PNG (alpha too when `withAlpha`). False for formats without a colour
// conversion, or when the file cannot be written.
bool SavePng(const RasterImage& image, const char* path, bool withAlpha = false);

// Reads a PNG into 32-bit A8R8G8B8 pixels, rows top to bottom without padding.
bool LoadPng(const char* path, uint32_t* width, uint32_t* height, std::vector<uint32_t>* pixels);

}  // namespace plat::gpu
