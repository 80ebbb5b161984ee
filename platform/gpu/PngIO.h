// PNG files of raster images, for the tests and for the headless run's screenshot.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class PngIO {
  public:
    // Writes an image of any texture or render-target format: formats with alpha as RGBA, the
    // others (X8R8G8B8, R5G6B5, ...) as RGB. False when the format is not one of them or the file
    // cannot be written.
    static bool Write(const char* path, const RasterImage& image);

    // Reads a PNG of any kind into A8R8G8B8 pixels held in `pixels`; `image` describes them.
    static bool Read(const char* path, std::vector<uint8_t>* pixels, RasterImage* image);
};

}  // namespace plat::gpu
