/*
 * Encodes a Picture as an 8-bit RGBA PNG in memory with libpng. libpng writes through Append into
 * the output vector. On any libpng error, control returns through setjmp and an empty vector comes
 * back.
 */
#include "tools/mkdata/PngEncoder.h"

#include <png.h>

#include <algorithm>

namespace mkdata {
namespace {

// libpng's write callback: it appends each chunk to the vector that png_set_write_fn registered as
// the io pointer.
void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Output goes straight into memory, so there is nothing to flush.
void Flush(png_structp) {}

}  // namespace

// Clips to the picture; 64-bit sums keep x + w from overflowing.
void Picture::Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    const int32_t x0 = std::max(x, 0);
    const int32_t y0 = std::max(y, 0);
    const int32_t x1 = std::min<int64_t>(int64_t{x} + w, width);
    const int32_t y1 = std::min<int64_t>(int64_t{y} + h, height);
    for (int32_t py = y0; py < y1; ++py) {
        for (int32_t px = x0; px < x1; ++px)
            At(static_cast<uint32_t>(px), static_cast<uint32_t>(py)) = colour;
    }
}

std::vector<uint8_t> EncodePng(const Picture& picture) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // Rows are built before libpng may jump back here, so nothing is left half-made.
    std::vector<uint8_t> rgba(picture.argb.size() * 4);
    for (size_t i = 0; i < picture.argb.size(); ++i) {
        const uint32_t p = picture.argb[i];
        // The 0xAARRGGBB pixel becomes R, G, B, A bytes. For example, 0x80FF2010 becomes FF 20 10
        // 80.
        rgba[i * 4 + 0] = static_cast<uint8_t>(p >> 16);
        rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
        rgba[i * 4 + 2] = static_cast<uint8_t>(p);
        rgba[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
    }
    std::vector<png_bytep> rows(picture.height);
    for (uint32_t y = 0; y < picture.height; ++y) rows[y] = rgba.data() + size_t{y} * picture.width * 4;

    // On a libpng error, control returns here. Both structs are freed and a partly written vector
    // is cleared, so callers see only empty or complete output.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, &Append, &Flush);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    // With identity transforms, the prepared rows are written as they stand, in one call.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace mkdata
