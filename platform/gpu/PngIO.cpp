/*
 * Converts between PNG files and raster images. Write reads each texel through the raster pixel
 * reader into 0xAARRGGBB words and hands them to the PNG writer. Read decodes into the same words
 * and describes them as an A8R8G8B8 image over storage the caller owns.
 */
#include "platform/gpu/PngIO.h"

#include <cstring>

#include "platform/gpu/RasterPixel.h"
#include "platform/png/PngCodec.h"
#include "platform/png/PngWriter.h"

namespace plat::gpu {

bool PngIO::Write(const char* path, const RasterImage& image) {
    using raster::ReadTexel;
    const Format f = image.format;
    if (!path || !image.bits || image.width <= 0 || image.height <= 0 || !raster::IsTextureFormat(f))
        return false;
    // Only these formats carry alpha, so only they are written with an alpha channel; every other
    // accepted format is written without one.
    const bool alpha =
        f == kFmtA8R8G8B8 || f == kFmtA1R5G5B5 || f == kFmtA4R4G4B4 || f == kFmtA8 || f == kFmtA8L8;
    // The pixel count is formed in size_t, so a 50000 by 50000 image, 2500000000 texels, does not
    // overflow int.
    std::vector<uint32_t> argb(static_cast<size_t>(image.width) * image.height);
    uint32_t* out = argb.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) *out++ = ReadTexel(image, x, y);
    }
    // The vector holds rows top to bottom, width words each, in the order the loops above filled
    // it.
    return png::WritePngFile(path, static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height), argb,
                             alpha);
}

bool PngIO::Read(const char* path, std::vector<uint8_t>* pixels, RasterImage* image) {
    if (!path || !pixels || !image) return false;
    png::ArgbImage decoded;
    if (!png::ReadPngFile(path, &decoded)) return false;
    // One little-endian 0xAARRGGBB word per pixel is A8R8G8B8 in memory.
    pixels->resize(decoded.pixels.size() * 4);
    std::memcpy(pixels->data(), decoded.pixels.data(), pixels->size());
    image->format = kFmtA8R8G8B8;
    image->width = static_cast<int32_t>(decoded.width);
    image->height = static_cast<int32_t>(decoded.height);
    image->pitch = image->width * 4;
    // image->bits points into *pixels, so the vector must outlive the image and must not be
    // resized while the image is in use.
    image->bits = pixels->data();
    return true;
}

}  // namespace plat::gpu
