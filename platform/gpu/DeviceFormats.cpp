/*
 * Answers layout questions about the device's pixel formats from fixed switch tables: bits per
 * pixel, block compression, depth and stencil bits, and lockability. FormatImageSize combines
 * FormatBitsPerPixel and IsBlockCompressed into a row pitch and byte count. PackColor and
 * UnpackColor convert between A8R8G8B8 words and the colour formats in their switches, and return
 * false for any other format.
 */
#include "platform/gpu/DeviceFormats.h"

#include <cstring>
#include <limits>

namespace plat::gpu {

uint32_t FormatBitsPerPixel(Format format) {
    switch (format) {
        case kFmtA8:
        case kFmtR3G3B2:
        case kFmtP8:
        case kFmtL8:
        case kFmtA4L4:
            return 8;
        case kFmtR5G6B5:
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5:
        case kFmtA4R4G4B4:
        case kFmtX4R4G4B4:
        case kFmtA8R3G3B2:
        case kFmtA8P8:
        case kFmtA8L8:
        case kFmtL16:
        case kFmtV8U8:
        case kFmtL6V5U5:
        case kFmtR16F:
        case kFmtD16:
        case kFmtD16Lockable:
        case kFmtD15S1:
        case kFmtIndex16:
        case kFmtUYVY:
        case kFmtYUY2:
        case kFmtR8G8B8G8:
        case kFmtG8R8G8B8:
        case kFmtCxV8U8:
            return 16;
        case kFmtR8G8B8:
            return 24;
        case kFmtA8R8G8B8:
        case kFmtX8R8G8B8:
        case kFmtA8B8G8R8:
        case kFmtX8B8G8R8:
        case kFmtA2B10G10R10:
        case kFmtA2R10G10B10:
        case kFmtG16R16:
        case kFmtX8L8V8U8:
        case kFmtQ8W8V8U8:
        case kFmtV16U16:
        case kFmtA2W10V10U10:
        case kFmtG16R16F:
        case kFmtR32F:
        case kFmtD32:
        case kFmtD24S8:
        case kFmtD24X8:
        case kFmtD24X4S4:
        case kFmtD24FS8:
        case kFmtD32FLockable:
        case kFmtIndex32:
            return 32;
        case kFmtA16B16G16R16:
        case kFmtQ16W16V16U16:
        case kFmtA16B16G16R16F:
        case kFmtG32R32F:
            return 64;
        case kFmtA32B32G32R32F:
            return 128;
        // Formats not listed here, the DXT ones included, give 0, which FormatImageSize treats as
        // a layout it cannot size.
        default:
            return 0;
    }
}

bool IsBlockCompressed(Format format) {
    return format == kFmtDXT1 || format == kFmtDXT2 || format == kFmtDXT3 || format == kFmtDXT4 ||
           format == kFmtDXT5;
}

bool IsDepthFormat(Format format) {
    switch (format) {
        case kFmtD16Lockable:
        case kFmtD32:
        case kFmtD15S1:
        case kFmtD24S8:
        case kFmtD24X8:
        case kFmtD24X4S4:
        case kFmtD16:
        case kFmtD32FLockable:
        case kFmtD24FS8:
            return true;
        default:
            return false;
    }
}

bool HasStencil(Format format) {
    return format == kFmtD15S1 || format == kFmtD24S8 || format == kFmtD24X4S4 || format == kFmtD24FS8;
}

bool IsLockableDepthFormat(Format format) { return format == kFmtD16Lockable || format == kFmtD32FLockable; }

// Either output pointer may be null, so a caller can ask for only the pitch, only the size, or
// just whether the layout is known.
bool FormatImageSize(Format format, uint32_t width, uint32_t height, uint32_t* pitch, size_t* bytes) {
    uint64_t rowBytes = 0;
    uint64_t rows = height;
    if (IsBlockCompressed(format)) {
        const uint64_t blockBytes = format == kFmtDXT1 ? 8 : 16;
        // Compressed formats count in 4x4 blocks, rounded up: DXT1 at width 10 is 3 blocks of 8
        // bytes, a pitch of 24, and height 10 gives 3 block rows, 72 bytes in all.
        rowBytes = (static_cast<uint64_t>(width) + 3) / 4 * blockBytes;
        rows = (static_cast<uint64_t>(height) + 3) / 4;
    } else {
        const uint32_t bpp = FormatBitsPerPixel(format);
        if (bpp == 0) return false;
        // Bits are rounded up to whole bytes, then to a multiple of 4: 3 pixels of R8G8B8 are 72
        // bits, 9 bytes, padded to a pitch of 12.
        rowBytes = (static_cast<uint64_t>(width) * bpp + 7) / 8;
        // Rows start on 4-byte boundaries, as the display drivers of the time laid them out.
        rowBytes = (rowBytes + 3) & ~uint64_t{3};
    }
    const uint64_t total = rowBytes * rows;
    // The pitch must fit a signed 32-bit value and the total may be at most 2^32 bytes, exactly
    // 2^32 still passing; the 64-bit arithmetic above keeps the products from wrapping before this
    // test.
    if (rowBytes > std::numeric_limits<int32_t>::max() || total > (uint64_t{1} << 32)) return false;
    if (pitch) *pitch = static_cast<uint32_t>(rowBytes);
    if (bytes) *bytes = static_cast<size_t>(total);
    return true;
}

namespace {

// Rounds v * 255 / max to the nearest integer: with 5 bits max is 31, so 31 gives (7905 + 15) / 31
// = 255 and 16 gives (4080 + 15) / 31 = 132.
uint32_t Expand(uint32_t v, int bits) {
    // Replicates the high bits into the low ones, so full scale maps to 255.
    const uint32_t max = (1u << bits) - 1;
    return (v * 255 + max / 2) / max;
}

}  // namespace

// Narrowing keeps only the high bits of each channel, so r = 0xFF becomes 0x1F at bits 11 to 15 of
// R5G6B5. The X formats share the packing of their A counterparts, so their unused top bits
// receive the alpha.
bool PackColor(Format format, uint32_t argb, uint32_t* packed) {
    const uint32_t a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    switch (format) {
        case kFmtA8R8G8B8:
        case kFmtX8R8G8B8:
            *packed = argb;
            return true;
        case kFmtR5G6B5:
            *packed = (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3);
            return true;
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5:
            *packed = (a > 127 ? 0x8000u : 0u) | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
            return true;
        case kFmtA4R4G4B4:
        case kFmtX4R4G4B4:
            *packed = (a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | (b >> 4);
            return true;
        case kFmtA8:
            *packed = a;
            return true;
        case kFmtL8:
            *packed = (r * 77 + g * 150 + b * 29) >> 8;
            return true;
        default:
            return false;
    }
}

// The source is read with memcpy, so pixel needs no alignment; multi-byte values are taken in host
// byte order, and pixel must hold 4, 2 or 1 bytes as the format needs.
bool UnpackColor(Format format, const uint8_t* pixel, uint32_t* argb) {
    uint32_t v = 0;
    switch (format) {
        case kFmtA8R8G8B8:
            std::memcpy(&v, pixel, 4);
            *argb = v;
            return true;
        case kFmtX8R8G8B8:
            std::memcpy(&v, pixel, 4);
            *argb = v | 0xFF000000u;
            return true;
        case kFmtR5G6B5: {
            uint16_t p;
            std::memcpy(&p, pixel, 2);
            *argb = 0xFF000000u | Expand(p >> 11, 5) << 16 | Expand((p >> 5) & 0x3F, 6) << 8 |
                    Expand(p & 0x1F, 5);
            return true;
        }
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5: {
            uint16_t p;
            std::memcpy(&p, pixel, 2);
            // X1R5G5B5 ignores the top bit and is always opaque; A1R5G5B5 gives alpha 255 or 0
            // from that bit.
            const uint32_t a = format == kFmtX1R5G5B5 || (p & 0x8000) ? 0xFFu : 0u;
            *argb = a << 24 | Expand((p >> 10) & 0x1F, 5) << 16 | Expand((p >> 5) & 0x1F, 5) << 8 |
                    Expand(p & 0x1F, 5);
            return true;
        }
        case kFmtA4R4G4B4:
        case kFmtX4R4G4B4: {
            uint16_t p;
            std::memcpy(&p, pixel, 2);
            const uint32_t a = format == kFmtX4R4G4B4 ? 0xFFu : Expand(p >> 12, 4);
            *argb = a << 24 | Expand((p >> 8) & 0xF, 4) << 16 | Expand((p >> 4) & 0xF, 4) << 8 |
                    Expand(p & 0xF, 4);
            return true;
        }
        case kFmtA8:
            *argb = static_cast<uint32_t>(pixel[0]) << 24;
            return true;
        case kFmtL8:
            *argb = 0xFF000000u | pixel[0] * 0x010101u;
            return true;
        default:
            return false;
    }
}

}  // namespace plat::gpu
