#include "platform/gpu/PngIO.h"

#include <png.h>

#include <cstring>

#include "platform/gpu/RasterPixel.h"

namespace plat::gpu {

bool PngIO::Write(const char* path, const RasterImage& image) {
    using raster::ReadTexel;
    const Format f = image.format;
    if (!path || !image.bits || image.width <= 0 || image.height <= 0 || !raster::IsTextureFormat(f))
        return false;
    const bool alpha =
        f == kFmtA8R8G8B8 || f == kFmtA1R5G5B5 || f == kFmtA4R4G4B4 || f == kFmtA8 || f == kFmtA8L8;
    const int channels = alpha ? 4 : 3;
    std::vector<uint8_t> rows(static_cast<size_t>(image.width) * image.height * channels);
    uint8_t* out = rows.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t argb = ReadTexel(image, x, y);
            *out++ = static_cast<uint8_t>(argb >> 16);
            *out++ = static_cast<uint8_t>(argb >> 8);
            *out++ = static_cast<uint8_t>(argb);
            if (alpha) *out++ = static_cast<uint8_t>(argb >> 24);
        }
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    bool ok = png_image_write_to_file(&png, path, 0, rows.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return ok;
}

bool PngIO::Read(const char* path, std::vector<uint8_t>* pixels, RasterImage* image) {
    if (!path || !pixels || !image) return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path)) return false;
    // Byte order B, G, R, A is A8R8G8B8 in memory.
    png.format = PNG_FORMAT_BGRA;
    const size_t bytes = PNG_IMAGE_SIZE(png);
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        png_image_free(&png);
        return false;
    }
    pixels->assign(bytes, 0);
    if (!png_image_finish_read(&png, nullptr, pixels->data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    image->format = kFmtA8R8G8B8;
    image->width = static_cast<int32_t>(png.width);
    image->height = static_cast<int32_t>(png.height);
    image->pitch = image->width * 4;
    image->bits = pixels->data();
    return true;
}

}  // namespace plat::gpu
