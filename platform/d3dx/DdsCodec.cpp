/*
 * Parses the fixed 128-byte DDS header and decodes uncompressed single-surface pixel data into
 * 32-bit ARGB words. ParseHeader validates the header and turns each channel mask into a Channel
 * that knows the mask's shift and width. ReadDdsInfo and DecodeDds both call ParseHeader first, so
 * neither acts on a header it rejected. FormatOf maps the masks to a device format for the info
 * query only; DecodeDds widens every channel to 8 bits through Channel::To8 whatever that format
 * is.
 */
#include "platform/d3dx/DdsCodec.h"

#include <bit>
#include <cstring>
#include <new>

namespace plat::d3dx {
namespace {

constexpr size_t kFileHeaderSize = 128;  // magic + 124-byte header
constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kPixelFormatSize = 32;
constexpr uint32_t kPfAlphaPixels = 0x1;
constexpr uint32_t kPfAlpha = 0x2;
constexpr uint32_t kPfFourCc = 0x4;
constexpr uint32_t kPfRgb = 0x40;
constexpr uint32_t kPfLuminance = 0x20000;
constexpr uint32_t kCaps2CubeMap = 0x200;
constexpr uint32_t kCaps2Volume = 0x200000;

uint32_t U32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// One channel: where its bits lie in a pixel word and how to widen them to 8 bits.
struct Channel {
    uint32_t mask = 0;
    uint32_t shift = 0;
    uint32_t max = 0;

    Channel() = default;
    // shift is the position of the lowest set bit and max is the mask moved down to bit 0: for
    // mask 0x07E0, shift is 5 and max is 0x3F. A zero mask leaves both at 0.
    explicit Channel(uint32_t m) : mask(m) {
        if (m) {
            shift = static_cast<uint32_t>(std::countr_zero(m));
            max = m >> shift;
        }
    }
    // Contiguous bits (or none).
    bool Valid() const { return (max & (max + 1)) == 0; }
    // Scales the field to 0..255 with rounding: with max 63, a value of 32 gives (32*255 + 31) /
    // 63 = 130 and 63 gives 255. A zero mask returns `absent` before the division, so a max of 0
    // is never divided by. The 64-bit product keeps v*255 from overflowing for wide masks.
    uint32_t To8(uint32_t word, uint32_t absent) const {
        if (!mask) return absent;
        const uint64_t v = (word & mask) >> shift;
        return static_cast<uint32_t>((v * 255 + max / 2) / max);
    }
};

struct DdsLayout {
    uint32_t width, height, bytesPerPixel, flags;
    Channel r, g, b, a;
};

bool ParseHeader(const uint8_t* data, size_t size, DdsLayout* out) {
    if (!data || size < kFileHeaderSize || std::memcmp(data, "DDS ", 4) != 0) return false;
    if (U32(data + 4) != kHeaderSize || U32(data + 76) != kPixelFormatSize) return false;
    const uint32_t flags = U32(data + 80);
    const uint32_t bits = U32(data + 88);
    if (flags & kPfFourCc) return false;  // block-compressed and other coded formats
    if (!(flags & (kPfRgb | kPfLuminance | kPfAlpha))) return false;
    if (U32(data + 112) & (kCaps2CubeMap | kCaps2Volume)) return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    // 1u << 32 is undefined, so a 32-bit word gets its mask directly; for 16 bits the mask is
    // 0xFFFF.
    const uint32_t wordMask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    const bool hasAlpha = flags & (kPfAlphaPixels | kPfAlpha);
    DdsLayout l{U32(data + 16),
                U32(data + 12),
                bits / 8,
                flags,
                Channel(flags & (kPfRgb | kPfLuminance) ? U32(data + 92) : 0),
                Channel(flags & kPfRgb ? U32(data + 96) : 0),
                Channel(flags & kPfRgb ? U32(data + 100) : 0),
                Channel(hasAlpha ? U32(data + 104) : 0)};
    // Every mask must be one contiguous run of bits inside the pixel word, so a mask of 0xFF0000
    // in a 16-bit file is refused.
    for (const Channel* c : {&l.r, &l.g, &l.b, &l.a}) {
        if (!c->Valid() || (c->mask & ~wordMask)) return false;
    }
    if (!ImageSizeAllowed(l.width, l.height)) return false;
    *out = l;
    return true;
}

gpu::Format FormatOf(const DdsLayout& l) {
    const uint32_t r = l.r.mask, g = l.g.mask, b = l.b.mask, a = l.a.mask;
    if (l.flags & kPfLuminance) return l.bytesPerPixel == 1 && !a ? gpu::kFmtL8 : gpu::kFmtA8L8;
    if (!(l.flags & kPfRgb)) return gpu::kFmtA8;
    if (l.bytesPerPixel == 2) {
        if (r == 0xF800 && g == 0x07E0 && b == 0x001F) return gpu::kFmtR5G6B5;
        if (r == 0x7C00 && g == 0x03E0 && b == 0x001F) return a ? gpu::kFmtA1R5G5B5 : gpu::kFmtX1R5G5B5;
        if (r == 0x0F00 && g == 0x00F0 && b == 0x000F) return a ? gpu::kFmtA4R4G4B4 : gpu::kFmtX4R4G4B4;
    }
    if (l.bytesPerPixel == 3) return gpu::kFmtR8G8B8;
    return a ? gpu::kFmtA8R8G8B8 : gpu::kFmtX8R8G8B8;
}

}  // namespace

bool IsDdsFile(const uint8_t* data, size_t size) {
    return data && size >= 4 && std::memcmp(data, "DDS ", 4) == 0;
}

bool ReadDdsInfo(const uint8_t* data, size_t size, ImageInfo* info) {
    DdsLayout l;
    if (!info || !ParseHeader(data, size, &l)) return false;
    info->width = l.width;
    info->height = l.height;
    info->depth = 1;
    // A mip count of 0 is reported as one level.
    info->mipLevels = U32(data + 28) ? U32(data + 28) : 1;
    info->format = FormatOf(l);
    info->resourceType = gpu::kRtypeTexture;
    info->imageFileFormat = kIffDds;
    return true;
}

bool DecodeDds(const uint8_t* data, size_t size, ArgbImage* image) {
    if (!image) return false;
    *image = ArgbImage{};
    DdsLayout l;
    if (!ParseHeader(data, size, &l)) return false;
    // Rows are taken as tightly packed, width*bytesPerPixel bytes each. The 64-bit product,
    // checked against the bytes after the header, keeps a huge width or height from reading past
    // `data`. ParseHeader has already required size >= 128, so the subtraction cannot wrap.
    const uint64_t pitch = uint64_t{l.width} * l.bytesPerPixel;
    if (pitch * l.height > size - kFileHeaderSize) return false;
    try {
        image->pixels.assign(size_t{l.width} * l.height, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    image->width = l.width;
    image->height = l.height;
    const bool luminance = l.flags & kPfLuminance;
    for (uint32_t y = 0; y < l.height; ++y) {
        const uint8_t* p = data + kFileHeaderSize + y * pitch;
        for (uint32_t x = 0; x < l.width; ++x, p += l.bytesPerPixel) {
            uint32_t word = 0;
            for (uint32_t i = 0; i < l.bytesPerPixel; ++i) word |= uint32_t{p[i]} << (8 * i);
            const uint32_t r = l.r.To8(word, 0);
            // A luminance file carries its one channel in the red mask's slot, copied here to
            // green and blue to give grey.
            const uint32_t g = luminance ? r : l.g.To8(word, 0);
            const uint32_t b = luminance ? r : l.b.To8(word, 0);
            // A missing alpha mask yields 0xFF, an opaque pixel.
            image->pixels[size_t{y} * l.width + x] = l.a.To8(word, 0xFF) << 24 | r << 16 | g << 8 | b;
        }
    }
    return true;
}

}  // namespace plat::d3dx
