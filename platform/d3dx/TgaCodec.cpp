/*
 * Decodes 24- and 32-bit true-colour TGA pictures, stored plain or run-length encoded, into
 * A8R8G8B8 words. Every entry point first runs ParseHeader, which reads and checks the 18-byte
 * header. Supported then narrows it to the kinds that are decoded, and PixelOffset skips the image
 * id and colour map to reach the pixels. DecodeTga fills a whole image through PixelSink, which
 * places each pixel, taken in file order, according to the origin bits. DecodeTgaRows hands rows
 * to an ImageRowSink from the top, reading straight from the file, except for bottom-up run-length
 * files, which are first decoded into a temporary image through PixelSink.
 */
#include "platform/d3dx/TgaCodec.h"

#include <memory>
#include <new>
#include <vector>

namespace plat::d3dx {
namespace {

constexpr size_t kHeaderSize = 18;
constexpr uint8_t kTypeTrueColor = 2;
constexpr uint8_t kTypeTrueColorRle = 10;
// With both descriptor bits clear, the first stored pixel is the bottom-left one; 0x10 makes
// columns run right to left and 0x20 makes the first stored row the top one.
constexpr uint8_t kDescriptorRightToLeft = 0x10;
constexpr uint8_t kDescriptorTopToBottom = 0x20;

struct TgaHeader {
    uint8_t idLength, colorMapType, imageType;
    uint16_t colorMapLength;
    uint8_t colorMapEntryBits;
    uint16_t width, height;
    uint8_t depth, descriptor;
};

// Little-endian, as every multi-byte header field is.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Fields sit at fixed offsets: type at 2, map length at 5, map entry size at 7, width at 12,
// height at 14, depth at 16 and descriptor at 17; the map's first-entry index and the image origin
// are not read.
bool ParseHeader(const uint8_t* data, size_t size, TgaHeader* h) {
    if (!data || size < kHeaderSize) return false;
    h->idLength = data[0];
    h->colorMapType = data[1];
    h->imageType = data[2];
    h->colorMapLength = U16(data + 5);
    h->colorMapEntryBits = data[7];
    h->width = U16(data + 12);
    h->height = U16(data + 14);
    h->depth = data[16];
    h->descriptor = data[17];
    // Any type TGA defines (colour-mapped 1 and 9, true-colour 2 and 10, grey 3 and 11) passes
    // here, so IsTgaFile recognises files that Supported later refuses.
    if (h->colorMapType > 1) return false;
    switch (h->imageType) {
        case 1:
        case 2:
        case 3:
        case 9:
        case 10:
        case 11:
            break;
        default:
            return false;
    }
    switch (h->depth) {
        case 8:
        case 15:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return false;
    }
    // The map entry size is checked only when a map is present; otherwise its byte is ignored.
    if (h->colorMapType == 1) {
        switch (h->colorMapEntryBits) {
            case 15:
            case 16:
            case 24:
            case 32:
                break;
            default:
                return false;
        }
    }
    // Bits 6-7 (interleaving) are zero in every file of the kinds in use.
    return h->width > 0 && h->height > 0 && (h->descriptor & 0xC0) == 0;
}

// Only types 2 and 10 at 24 or 32 bits within the shared size limits are decoded; all three public
// decoders and ReadTgaInfo call it.
bool Supported(const TgaHeader& h) {
    return (h.imageType == kTypeTrueColor || h.imageType == kTypeTrueColorRle) &&
           (h.depth == 24 || h.depth == 32) && ImageSizeAllowed(h.width, h.height);
}

// Offset of the pixel data: after the header, the image id and any colour map.
size_t PixelOffset(const TgaHeader& h) {
    // Entry sizes round up to whole bytes, so a 256-entry map of 15-bit entries takes 256 x 2 =
    // 512 bytes, even in a true-colour file that carries one.
    const size_t mapBytes =
        h.colorMapType == 1 ? size_t{h.colorMapLength} * ((h.colorMapEntryBits + 7) / 8) : 0;
    return kHeaderSize + h.idLength + mapBytes;
}

// Places pixels in file order onto the image according to the origin bits.
class PixelSink {
  public:
    // `pixels` must hold width x height words; the sink writes each exactly once if fed until
    // Full.
    PixelSink(const TgaHeader& h, uint32_t* pixels)
        : w_(h.width),
          h_(h.height),
          top_(h.descriptor & kDescriptorTopToBottom),
          rtl_(h.descriptor & kDescriptorRightToLeft),
          pixels_(pixels) {}
    bool Full() const { return index_ == total(); }
    // `p` points at the stored bytes blue, green, red and, at 32 bits, alpha; a 24-bit pixel gets
    // alpha 0xFF. For a bottom-up 4 x 3 image the first pixel lands at y = 2, x = 0. The caller
    // must stop at Full, as Put does not check the bounds itself.
    void Put(const uint8_t* p, uint32_t bytesPerPixel) {
        // The row and column are counted along rather than divided out of the index for every pixel.
        const uint32_t y = top_ ? row_ : h_ - 1 - row_;
        const uint32_t x = rtl_ ? w_ - 1 - col_ : col_;
        const uint32_t a = bytesPerPixel == 4 ? p[3] : 0xFFu;
        pixels_[size_t{y} * w_ + x] = a << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
        ++index_;
        if (++col_ == w_) {
            col_ = 0;
            ++row_;
        }
    }
    uint64_t total() const { return uint64_t{w_} * h_; }
    // Pixels still to place; DecodeRle uses it to refuse a packet longer than what is left.
    uint64_t left() const { return total() - index_; }

  private:
    uint32_t w_, h_;
    bool top_, rtl_;
    uint32_t* pixels_;
    uint64_t index_ = 0;
    uint32_t row_ = 0, col_ = 0;
};

bool DecodePlain(const uint8_t* p, size_t avail, uint32_t bpp, PixelSink* sink) {
    // The whole pixel area is checked against the bytes available before anything is written, so
    // the loop never reads past `avail`.
    if (sink->total() * bpp > avail) return false;
    while (!sink->Full()) {
        sink->Put(p, bpp);
        p += bpp;
    }
    return true;
}

// A packet byte's top bit marks a repeat and its low seven bits hold the count minus 1: 0x83
// repeats the next pixel 4 times, 0x02 is followed by 3 literal pixels.
bool DecodeRle(const uint8_t* p, size_t avail, uint32_t bpp, PixelSink* sink) {
    const uint8_t* end = p + avail;
    while (!sink->Full()) {
        if (p == end) return false;
        const uint8_t packet = *p++;
        const uint32_t count = (packet & 0x7Fu) + 1;
        // A packet may run on into the next row, but never past the last pixel.
        if (count > sink->left()) return false;
        if (packet & 0x80) {
            // A repeat packet needs one stored pixel; a literal one needs `count` of them.
            if (static_cast<size_t>(end - p) < bpp) return false;
            for (uint32_t i = 0; i < count; ++i) sink->Put(p, bpp);
            p += bpp;
        } else {
            if (static_cast<size_t>(end - p) < size_t{count} * bpp) return false;
            for (uint32_t i = 0; i < count; ++i, p += bpp) sink->Put(p, bpp);
        }
    }
    return true;
}

// The same packing as PixelSink::Put, for the row-by-row path that does not go through a sink.
uint32_t Pixel(const uint8_t* p, uint32_t bytesPerPixel) {
    const uint32_t a = bytesPerPixel == 4 ? p[3] : 0xFFu;
    return a << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

}  // namespace

bool DecodeTgaRows(const uint8_t* data, size_t size, ImageRowSink* sink) {
    TgaHeader h;
    if (!sink || !ParseHeader(data, size, &h) || !Supported(h)) return false;
    const size_t offset = PixelOffset(h);
    // The id or the colour map runs past the end of the file.
    if (offset > size) return false;
    const uint32_t bpp = h.depth / 8;
    const size_t avail = size - offset;
    const bool top = h.descriptor & kDescriptorTopToBottom, rtl = h.descriptor & kDescriptorRightToLeft;
    if (h.imageType == kTypeTrueColorRle && !top) {
        // Its rows come bottom first: the image is decoded whole (into memory it fills completely)
        // and handed on from the top.
        const uint64_t pixels = uint64_t{h.width} * h.height;
        // Each packet covers at most 128 pixels and takes a header byte plus at least one pixel,
        // so 1000 pixels at 24 bits need at least 8 x 4 = 32 bytes; a shorter file is refused
        // before the buffer is allocated.
        if ((pixels + 127) / 128 * (1 + bpp) > avail) return false;
        std::unique_ptr<uint32_t[]> image(new (std::nothrow) uint32_t[pixels]);
        if (!image) return false;
        PixelSink whole(h, image.get());
        if (!DecodeRle(data + offset, avail, bpp, &whole) || !sink->Begin(h.width, h.height)) return false;
        // PixelSink has already placed pixels by the origin bits, so rows go out in memory order,
        // top first.
        for (uint32_t y = 0; y < h.height; ++y) sink->Row(y, image.get() + size_t{y} * h.width);
        return true;
    }
    const size_t rowBytes = size_t{h.width} * bpp;
    // Checking the whole plain pixel area once keeps every row read below within the file.
    if (h.imageType == kTypeTrueColor && uint64_t{rowBytes} * h.height > avail) return false;
    std::vector<uint32_t> row;
    try {
        row.resize(h.width);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Begin is called only after the size checks and the allocation, so a failure before this
    // point hands nothing to the sink.
    if (!sink->Begin(h.width, h.height)) return false;
    const uint8_t* p = data + offset;
    const uint8_t* end = p + avail;
    // Run-length state: pixels left in the current packet and whether it repeats one pixel.
    uint32_t left = 0;
    bool repeat = false;
    for (uint32_t y = 0; y < h.height; ++y) {
        if (h.imageType == kTypeTrueColor) {
            // Image row y of a bottom-up file is stored row height - 1 - y.
            const uint8_t* src = data + offset + rowBytes * (top ? y : h.height - 1 - y);
            for (uint32_t x = 0; x < h.width; ++x) row[rtl ? h.width - 1 - x : x] = Pixel(src + size_t{x} * bpp, bpp);
        } else {
            // Packets may run on from one row into the next.
            for (uint32_t x = 0; x < h.width; ++x) {
                if (left == 0) {
                    if (p == end) return false;
                    const uint8_t packet = *p++;
                    left = (packet & 0x7Fu) + 1;
                    repeat = packet & 0x80;
                    // A packet never runs past the last pixel.
                    if (uint64_t{left} > uint64_t{h.width} * (h.height - y) - x) return false;
                }
                // Checked for every pixel, since a repeat packet's single stored pixel is reread
                // for each copy.
                if (static_cast<size_t>(end - p) < bpp) return false;
                row[rtl ? h.width - 1 - x : x] = Pixel(p, bpp);
                // A repeat packet stays on its pixel until its last copy; a literal packet moves
                // on after each pixel.
                if (!repeat || left == 1) p += bpp;
                --left;
            }
        }
        sink->Row(y, row.data());
    }
    return true;
}

// TGA has no signature, so only the header's consistency is checked; the pixel data is not looked
// at.
bool IsTgaFile(const uint8_t* data, size_t size) {
    TgaHeader h;
    return ParseHeader(data, size, &h);
}

bool ReadTgaInfo(const uint8_t* data, size_t size, ImageInfo* info) {
    TgaHeader h;
    // The same header checks as the decoders, but without checking that the file holds enough
    // pixel bytes.
    if (!info || !ParseHeader(data, size, &h) || !Supported(h) || PixelOffset(h) > size) return false;
    info->width = h.width;
    info->height = h.height;
    info->depth = 1;
    info->mipLevels = 1;
    // 24-bit files report X8R8G8B8 even though decoding fills their alpha with 0xFF.
    info->format = h.depth == 32 ? gpu::kFmtA8R8G8B8 : gpu::kFmtX8R8G8B8;
    info->resourceType = gpu::kRtypeTexture;
    info->imageFileFormat = kIffTga;
    return true;
}

bool DecodeTga(const uint8_t* data, size_t size, ArgbImage* image) {
    if (!image) return false;
    *image = ArgbImage{};
    TgaHeader h;
    if (!ParseHeader(data, size, &h) || !Supported(h)) return false;
    const size_t offset = PixelOffset(h);
    if (offset > size) return false;
    const uint32_t bpp = h.depth / 8;
    const size_t avail = size - offset;
    const uint64_t pixels = uint64_t{h.width} * h.height;
    // The smallest encoding of this many pixels; a shorter file is cut and nothing is reserved for it.
    const uint64_t minBytes = h.imageType == kTypeTrueColor ? pixels * bpp : (pixels + 127) / 128 * (1 + bpp);
    if (minBytes > avail) return false;
    try {
        image->pixels.assign(static_cast<size_t>(pixels), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    image->width = h.width;
    image->height = h.height;
    PixelSink sink(h, image->pixels.data());
    const bool ok = h.imageType == kTypeTrueColor ? DecodePlain(data + offset, avail, bpp, &sink)
                                                  : DecodeRle(data + offset, avail, bpp, &sink);
    // A decode that fails halfway does not leave a partly filled image.
    if (!ok) *image = ArgbImage{};
    return ok;
}

}  // namespace plat::d3dx
