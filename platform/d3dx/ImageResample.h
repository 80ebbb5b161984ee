// Resampling a rectangle of a decoded image to another size with the image library's filters, and
// its colour key.
#pragma once

#include <cstdint>

#include "platform/d3dx/ImageTypes.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::d3dx {

// Every pixel equal to `key` (0xAARRGGBB, alpha included) becomes transparent black; 0 = no key.
void ApplyColorKey(ArgbImage* image, uint32_t key);

// `source` (a rectangle inside `image`, not empty) stretched or shrunk to width x height:
// none: copied without scaling, what lies beyond the source is transparent black;
// point: the nearest source pixel to each target pixel's centre;
// linear: bilinear between the four nearest source pixels;
// triangle and box: each target pixel the area-weighted mean of the source pixels it covers, so each
// source pixel contributes equally.
// Any unknown filter is taken as triangle. False for an empty or out-of-image source rectangle.
bool Resample(const ArgbImage& image, const gpu::Rect& source, uint32_t width, uint32_t height,
              uint32_t filter, ArgbImage* out);

}  // namespace plat::d3dx
