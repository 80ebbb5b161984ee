// The image library's file functions as the engine uses them: what an image file in memory says of
// itself, and loading it (a rectangle of it, resampled, colour-keyed and converted) into a rectangle
// of a device surface, and writing a texture to a file. Reads PNG, TGA (24/32-bit, plain or run-length
// encoded) and uncompressed DDS; writes PNG.
#pragma once

#include <cstdint>

#include "platform/d3dx/ImageTypes.h"
#include "platform/gpu/DeviceSurface.h"
#include "platform/gpu/DeviceTexture.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::d3dx {

// kOk, or kErrXInvalidData for data that is no readable image (unknown kind, damaged, truncated, too
// large), kErrInvalidCall for missing arguments.
gpu::Result GetImageInfoFromFileInMemory(const void* data, uint32_t size, ImageInfo* info);

// Decodes the image, keys out `colorKey` (0xAARRGGBB, 0 = none), takes `srcRect` of it (null = the
// whole image) and resamples it with `filter` onto `destRect` of the surface (null = the whole
// surface), converting to the surface's format. `palette` is not used (no palettised surfaces);
// `srcInfo` (optional) receives the image information. kErrInvalidCall for rectangles outside the
// surface or image, a locked surface or a surface format without a conversion. The image is decoded
// row by row into the surface: a file damaged past its header leaves the surface partly written.
gpu::Result LoadSurfaceFromFileInMemory(gpu::DeviceSurface* dest, const void* palette,
                                        const gpu::Rect* destRect, const void* data, uint32_t size,
                                        const gpu::Rect* srcRect, uint32_t filter, uint32_t colorKey,
                                        ImageInfo* srcInfo);

// As LoadSurfaceFromFileInMemory, from an image already decoded (DecodeImage): a caller that loads
// many rectangles of one file decodes it once. The image itself is left as it is.
gpu::Result LoadSurfaceFromImage(gpu::DeviceSurface* dest, const gpu::Rect* destRect, const ArgbImage& image,
                                 const gpu::Rect* srcRect, uint32_t filter, uint32_t colorKey);

// Decodes any image kind the functions above read.
bool DecodeImage(const void* data, uint32_t size, ArgbImage* image, ImageInfo* info = nullptr);

// Writes the texture's top level to the file `path` in the file format `format`: kIffPng only (a
// format with alpha as RGBA, the others as RGB). kErrInvalidCall for another file format, a missing
// texture or path, a locked level or a pixel format the writer does not read; kErrFail when the file
// cannot be written. `palette` is not used (no palettised textures).
gpu::Result SaveTextureToFile(const char* path, ImageFileFormat format, gpu::DeviceTexture* texture,
                              const void* palette);

// How many times the pixels of an image file have been decoded in this process (both functions that
// take a file count, whether or not the decode succeeds); for tests that a caller decodes once.
uint64_t ImageDecodeCount();

}  // namespace plat::d3dx
