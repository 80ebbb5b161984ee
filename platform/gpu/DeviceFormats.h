// What the device knows about the memory layout of its formats: sizes, depth and stencil bits, and
// conversion between a format's pixels and 32-bit A8R8G8B8 colours (for colour fills and stretched
// copies).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

// Bits per pixel of an uncompressed format (0 for unknown and block-compressed formats).
uint32_t FormatBitsPerPixel(Format format);
bool IsBlockCompressed(Format format);
bool IsDepthFormat(Format format);
bool HasStencil(Format format);
// Whether a depth-stencil surface of this format may be locked by the application.
bool IsLockableDepthFormat(Format format);
// The row pitch and the total size in bytes of a width x height image (block rows for compressed
// formats). False for formats whose layout the device does not know, or sizes that overflow.
bool FormatImageSize(Format format, uint32_t width, uint32_t height, uint32_t* pitch, size_t* bytes);

// Colour packing for the colour formats the device converts (32-bit ARGB/XRGB, 16-bit 565, 1555,
// 4444, A8, L8). Returns false for other formats.
bool PackColor(Format format, uint32_t argb, uint32_t* packed);
bool UnpackColor(Format format, const uint8_t* pixel, uint32_t* argb);

}  // namespace plat::gpu
