/*
 * Converts device images to and from PNG files through libpng's simplified png_image interface.
 * SavePng has RowToArgb turn each row into 32-bit words, spreads those into a tightly packed RGB
 * or RGBA byte buffer, and writes it in one call. LoadPng asks libpng for BGRA bytes, which read
 * as little-endian words are A8R8G8B8.
 */
#include "platform/gpu/DevicePng.h"

#include <png.h>

#include <cstring>

#include "platform/gpu/DeviceFormats.h"

namespace plat::gpu {

bool SavePng(const RasterImage& image, const char* path, bool withAlpha) {
    if (!path || !image.bits || image.width <= 0 || image.height <= 0) return false;
    const uint32_t w = static_cast<uint32_t>(image.width);
    const uint32_t h = static_cast<uint32_t>(image.height);
    const uint32_t channels = withAlpha ? 4 : 3;
    // The buffer has no row padding, which is why the stride handed to libpng below is w *
    // channels.
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * channels);
    std::vector<uint32_t> row(w);
    for (uint32_t y = 0; y < h; ++y) {
        // A row that cannot be converted abandons the whole image before any file is written.
        if (!RowToArgb(image.format, image.bits + static_cast<size_t>(y) * image.pitch, w, row.data()))
            return false;
        uint8_t* dst = out.data() + static_cast<size_t>(y) * w * channels;
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t c = row[x];
            *dst++ = static_cast<uint8_t>(c >> 16);
            *dst++ = static_cast<uint8_t>(c >> 8);
            *dst++ = static_cast<uint8_t>(c);
            if (withAlpha) *dst++ = static_cast<uint8_t>(c >> 24);
        }
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = w;
    png.height = h;
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const int ok =
        png_image_write_to_file(&png, path, 0, out.data(), static_cast<png_int_32>(w * channels), nullptr);
    // Releases libpng's state for the image whether or not the write succeeded.
    png_image_free(&png);
    return ok != 0;
}

bool LoadPng(const char* path, uint32_t* width, uint32_t* height, std::vector<uint32_t>* pixels) {
    if (!path || !width || !height || !pixels) return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path)) return false;
    png.format = PNG_FORMAT_BGRA;  // little-endian A8R8G8B8 words
    std::vector<uint32_t> data(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, data.data(), static_cast<png_int_32>(png.width * 4), nullptr)) {
        png_image_free(&png);
        return false;
    }
    *width = png.width;
    *height = png.height;
    *pixels = std::move(data);
    return true;
}

}  // namespace plat::gpu
