// The image library's records: what an image file says of itself, the filters it resamples with, and
// a decoded image as plain 32-bit A8R8G8B8 pixels.
#pragma once

#include <cstdint>

#include "platform/gpu/GpuTypes.h"
#include "platform/png/ArgbImage.h"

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

// The decoded image and the size limits are the picture codecs' own, shared with the PNG module.
using png::ArgbImage;
using png::ImageSizeAllowed;
using png::kMaxImagePixels;
using png::kMaxImageSide;
using png::ImageRowSink;

}  // namespace plat::d3dx
