/*
 * Turns pixel data into PNG bytes in memory through libpng. EncodePng checks that the caller's
 * rows cover the layout and points libpng at each row in place. Write then sets up the header, the
 * optional sRGB mark, the palette, transparency and run-friendly filtering, and streams the
 * compressed output through Append into a byte vector. The ARGB entry points only reshape pixels:
 * ToBytes splits them into RGB or RGBA bytes, EncodeIndexedPng builds a palette with one index
 * byte per pixel, and both end in EncodePng. WritePngFile opens the file only after encoding has
 * succeeded.
 */
#include "platform/png/PngWriter.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <unordered_map>

namespace plat::png {
namespace {

// libpng's output callback: the I/O pointer is the byte vector that Write passes to
// png_set_write_fn, and each chunk of compressed data is appended to it.
void Append(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Nothing is buffered outside the vector, so a flush has nothing to do.
void Flush(png_structp) {}

// Samples per pixel, used to size a row; grey and palette pixels have one sample each, which the
// default case covers.
int Channels(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        default:
            return 1;
    }
}

// Only libpng state lives across its error jump here; everything else is built by the caller.
bool Write(const PngLayout& l, std::vector<png_bytep>* rows, std::vector<uint8_t>* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here, so any failure after this point frees both
    // structs and returns false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, Append, Flush);
    png_set_IHDR(png, info, l.width, l.height, l.bitDepth, l.colorType,
                 l.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (l.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    if (l.colorType == PNG_COLOR_TYPE_PALETTE) {
        // The palette bytes are read as whole triples and a trailing incomplete triple is dropped,
        // so 10 bytes give 3 entries.
        std::vector<png_color> pal(l.palette.size() / 3);
        for (size_t i = 0; i < pal.size(); ++i)
            pal[i] = {l.palette[3 * i], l.palette[3 * i + 1], l.palette[3 * i + 2]};
        png_set_PLTE(png, info, pal.data(), static_cast<int>(pal.size()));
        if (!l.trns.empty()) {
            png_set_tRNS(png, info, l.trns.data(), static_cast<int>(l.trns.size()), nullptr);
        }
    } else if (!l.trns.empty()) {
        png_color_16 c{};
        // For grey and RGB images, trns holds big-endian 16-bit samples, so bytes 0x01 0x02 give
        // 0x0102. Grey reads one pair and RGB reads three.
        auto v = [&](size_t i) { return static_cast<png_uint_16>(l.trns[2 * i] << 8 | l.trns[2 * i + 1]); };
        if (l.colorType == PNG_COLOR_TYPE_GRAY) {
            c.gray = v(0);
        } else {
            c.red = v(0);
            c.green = v(1);
            c.blue = v(2);
        }
        png_set_tRNS(png, info, nullptr, 0, &c);
    }
    if (l.runs) {
        // A row like the one above becomes zeros, and rows of flat colours are long runs:
        // run-length matching finds nearly everything deflate could, at a fraction of the time.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_compression_strategy(png, Z_RLE);
    }
    // The info chunks go first, then all rows (libpng runs the interlace passes itself), then the
    // closing chunks. The vector holds a complete file only after png_write_end.
    png_write_info(png, info);
    png_write_image(png, rows->data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Splits 0xAARRGGBB pixels into R, G and B bytes, with A last when alpha is kept: 0x80112233
// becomes 11 22 33 80.
std::vector<uint8_t> ToBytes(const std::vector<uint32_t>& argb, bool alpha) {
    std::vector<uint8_t> bytes(argb.size() * (alpha ? 4 : 3));
    uint8_t* out = bytes.data();
    for (const uint32_t p : argb) {
        *out++ = static_cast<uint8_t>(p >> 16);
        *out++ = static_cast<uint8_t>(p >> 8);
        *out++ = static_cast<uint8_t>(p);
        if (alpha) *out++ = static_cast<uint8_t>(p >> 24);
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> EncodePng(const PngLayout& layout, const std::vector<uint8_t>& rows) {
    // Row length in bytes, with the bits rounded up to whole bytes. A 1-bit grey row 10 pixels
    // wide needs (10 + 7) / 8 = 2 bytes; an 8-bit RGBA row of the same width needs 40.
    const size_t rowBytes = (size_t{layout.width} * Channels(layout.colorType) * layout.bitDepth + 7) / 8;
    // Rows shorter than the layout give an empty result; extra bytes past the last row are
    // ignored.
    if (rows.size() < rowBytes * layout.height) return {};
    std::vector<png_bytep> rowPointers(layout.height);
    // libpng takes the rows as writable; it does not write to them.
    auto* base = const_cast<uint8_t*>(rows.data());
    // Each pointer points into the caller's buffer, so no row is copied.
    for (uint32_t y = 0; y < layout.height; ++y) rowPointers[y] = base + y * rowBytes;
    std::vector<uint8_t> out;
    if (!Write(layout, &rowPointers, &out)) return {};
    return out;
}

// The default layout is 8-bit RGBA, without the sRGB mark and without interlacing.
std::vector<uint8_t> EncodeRgbaPng(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    PngLayout layout;
    layout.width = width;
    layout.height = height;
    return EncodePng(layout, ToBytes(argb, true));
}

std::vector<uint8_t> EncodeIndexedPng(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    // The palette in order of first use; pixels come in long runs, so the last colour is checked
    // before the map.
    std::vector<uint32_t> palette;
    std::unordered_map<uint32_t, uint8_t> index;
    std::vector<uint8_t> pixels(argb.size());
    uint32_t last = 0;
    uint8_t lastIndex = 0;
    bool haveLast = false;
    for (size_t i = 0; i < argb.size(); ++i) {
        const uint32_t c = argb[i];
        if (!haveLast || c != last) {
            auto it = index.find(c);
            if (it == index.end()) {
                // A 257th distinct colour cannot be stored as an 8-bit index, so the result is
                // empty.
                if (palette.size() == 256) return {};
                it = index.emplace(c, static_cast<uint8_t>(palette.size())).first;
                palette.push_back(c);
            }
            last = c;
            lastIndex = it->second;
            haveLast = true;
        }
        pixels[i] = lastIndex;
    }
    PngLayout layout;
    layout.width = width;
    layout.height = height;
    layout.colorType = PNG_COLOR_TYPE_PALETTE;
    layout.runs = true;
    size_t alphaCount = 0;  // up to the last colour that is not opaque
    for (size_t i = 0; i < palette.size(); ++i) {
        layout.palette.insert(layout.palette.end(), {static_cast<uint8_t>(palette[i] >> 16),
                                                     static_cast<uint8_t>(palette[i] >> 8),
                                                     static_cast<uint8_t>(palette[i])});
        layout.trns.push_back(static_cast<uint8_t>(palette[i] >> 24));
        if (layout.trns.back() != 255) alphaCount = i + 1;
    }
    // PNG treats palette entries past the end of tRNS as opaque, so the alphas are cut after the
    // last entry that is not opaque. Alphas 255, 128, 255, 255 keep {255, 128}. An all-opaque
    // palette leaves trns empty, and Write then adds no tRNS chunk.
    layout.trns.resize(alphaCount);
    return EncodePng(layout, pixels);
}

bool WritePngFile(const char* path, uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                  bool alpha) {
    if (!path) return false;
    PngLayout layout;
    layout.width = width;
    layout.height = height;
    layout.colorType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    layout.srgb = true;
    const std::vector<uint8_t> bytes = EncodePng(layout, ToBytes(argb, alpha));
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The result also depends on fclose, because buffered bytes can fail to reach the file when it
    // is closed.
    return std::fclose(f) == 0 && written;
}

}  // namespace plat::png
