// The image library's records: what an image file says of itself, the filters it resamples with, and
// a decoded image as plain 32-bit A8R8G8B8 pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gpu/GpuTypes.h"

namespace plat::d3dx {

// Image file formats (the documented numbering).
enum ImageFileFormat : uint32_t {
    kIffBmp = 0,
    kIffJpg = 1,
    kIffTga = 2,
    kIffPng = 3,
    kIffDds = 4,
    kIffPpm = 5,
    kIffDib = 6,
    kIffHdr = 7,
    kIffPfm = 8,
};

// What an image file says of itself.
struct ImageInfo {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = 0;
    uint32_t mipLevels = 0;
    gpu::Format format = gpu::kFmtUnknown;
    gpu::ResourceType resourceType = gpu::kRtypeTexture;
    ImageFileFormat imageFileFormat = kIffBmp;
};

// Filters (the low byte of a filter word; the flag bits above it are accepted and not used).
constexpr uint32_t kFilterNone = 1;
constexpr uint32_t kFilterPoint = 2;
constexpr uint32_t kFilterLinear = 3;
constexpr uint32_t kFilterTriangle = 4;
constexpr uint32_t kFilterBox = 5;
constexpr uint32_t kFilterDefault = 0xFFFFFFFFu;  // triangle

// Images larger than this are refused: no image the system reads comes near it, and a forged header
// must not make the loader reserve gigabytes.
constexpr uint32_t kMaxImageSide = 16384;
constexpr uint64_t kMaxImagePixels = uint64_t{1} << 26;

// A decoded image: rows top to bottom, no padding, each pixel 0xAARRGGBB.
struct ArgbImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(uint32_t x, uint32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Takes a decoded image row by row, top to bottom, so that it never has to be held whole.
class ImageRowSink {
  public:
    // The image's size, before its first row; false stops the decoding.
    virtual bool Begin(uint32_t width, uint32_t height) = 0;
    // Row y: width pixels 0xAARRGGBB, which the sink may change; valid during the call only.
    virtual void Row(uint32_t y, uint32_t* pixels) = 0;

  protected:
    ~ImageRowSink() = default;
};

// True when a width x height image is within the limits above (and not empty).
inline bool ImageSizeAllowed(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

}  // namespace plat::d3dx
