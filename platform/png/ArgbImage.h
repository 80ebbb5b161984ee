// A decoded picture as plain 32-bit A8R8G8B8 pixels, and the sizes a picture file may promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::png {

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

}  // namespace plat::png
