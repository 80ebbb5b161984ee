#include "platform/d3dx/ImageFile.h"

#include <cstring>

#include "platform/d3dx/DdsCodec.h"
#include "platform/d3dx/ImageResample.h"
#include "platform/d3dx/TgaCodec.h"
#include "platform/gpu/DeviceFormats.h"
#include "platform/png/PngCodec.h"

namespace plat::d3dx {
namespace {

using gpu::Result;

bool ReadPngInfo(const uint8_t* p, uint32_t size, ImageInfo* info) {
    png::PngHeader header;
    if (!png::ReadPngHeader(p, size, &header)) return false;
    info->width = header.width;
    info->height = header.height;
    info->depth = 1;
    info->mipLevels = 1;
    info->format = header.alpha ? gpu::kFmtA8R8G8B8 : gpu::kFmtX8R8G8B8;
    info->resourceType = gpu::kRtypeTexture;
    info->imageFileFormat = kIffPng;
    return true;
}

// TGA has no signature and is tried last.
Result ReadInfo(const uint8_t* p, uint32_t size, ImageInfo* info) {
    bool ok = false;
    if (png::IsPngFile(p, size)) {
        ok = ReadPngInfo(p, size, info);
    } else if (IsDdsFile(p, size)) {
        ok = ReadDdsInfo(p, size, info);
    } else if (IsTgaFile(p, size)) {
        ok = ReadTgaInfo(p, size, info);
    }
    return ok ? gpu::kOk : gpu::kErrXInvalidData;
}

Result Decode(const uint8_t* p, uint32_t size, ArgbImage* image) {
    bool ok = false;
    if (png::IsPngFile(p, size)) {
        ok = png::DecodePng(p, size, image);
    } else if (IsDdsFile(p, size)) {
        ok = DecodeDds(p, size, image);
    } else if (IsTgaFile(p, size)) {
        ok = DecodeTga(p, size, image);
    }
    return ok ? gpu::kOk : gpu::kErrXInvalidData;
}

// Writes one pixel in a surface format; false for formats without a conversion.
bool CanWrite(gpu::Format format) {
    uint32_t packed = 0;
    return format == gpu::kFmtR8G8B8 || gpu::PackColor(format, 0, &packed);
}

void WritePixel(gpu::Format format, uint32_t argb, uint8_t* dst) {
    switch (format) {
        case gpu::kFmtX8R8G8B8:
            argb |= 0xFF000000u;
            [[fallthrough]];
        case gpu::kFmtA8R8G8B8:
            std::memcpy(dst, &argb, 4);
            return;
        case gpu::kFmtR8G8B8:
            dst[0] = static_cast<uint8_t>(argb);
            dst[1] = static_cast<uint8_t>(argb >> 8);
            dst[2] = static_cast<uint8_t>(argb >> 16);
            return;
        default:
            break;
    }
    uint32_t packed = 0;
    gpu::PackColor(format, argb, &packed);
    const uint32_t bytes = gpu::FormatBitsPerPixel(format) / 8;
    for (uint32_t i = 0; i < bytes; ++i) dst[i] = static_cast<uint8_t>(packed >> (8 * i));
}

bool RectInside(const gpu::Rect& r, uint32_t width, uint32_t height) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom &&
           static_cast<uint32_t>(r.right) <= width && static_cast<uint32_t>(r.bottom) <= height;
}

}  // namespace

Result GetImageInfoFromFileInMemory(const void* data, uint32_t size, ImageInfo* info) {
    if (!data || !info || size == 0) return gpu::kErrInvalidCall;
    return ReadInfo(static_cast<const uint8_t*>(data), size, info);
}

bool DecodeImage(const void* data, uint32_t size, ArgbImage* image, ImageInfo* info) {
    if (!data || !image) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    ImageInfo i;
    if (gpu::Failed(ReadInfo(p, size, &i)) || gpu::Failed(Decode(p, size, image))) return false;
    if (info) *info = i;
    return true;
}

Result LoadSurfaceFromFileInMemory(gpu::DeviceSurface* dest, const void*, const gpu::Rect* destRect,
                                   const void* data, uint32_t size, const gpu::Rect* srcRect, uint32_t filter,
                                   uint32_t colorKey, ImageInfo* srcInfo) {
    if (!dest || !data || size == 0) return gpu::kErrInvalidCall;
    gpu::RasterImage& target = dest->Image();
    if (dest->IsLocked() || !target.bits) return gpu::kErrInvalidCall;
    const gpu::Format format = target.format;
    if (!CanWrite(format)) return gpu::kErrInvalidCall;
    const gpu::Rect whole{0, 0, target.width, target.height};
    const gpu::Rect d = destRect ? *destRect : whole;
    if (!RectInside(d, static_cast<uint32_t>(target.width), static_cast<uint32_t>(target.height))) {
        return gpu::kErrInvalidCall;
    }

    ImageInfo info;
    ArgbImage image;
    if (!DecodeImage(data, size, &image, &info)) return gpu::kErrXInvalidData;
    const gpu::Rect s =
        srcRect ? *srcRect
                : gpu::Rect{0, 0, static_cast<int32_t>(image.width), static_cast<int32_t>(image.height)};
    if (!RectInside(s, image.width, image.height)) return gpu::kErrInvalidCall;
    ApplyColorKey(&image, colorKey);
    if (filter == kFilterDefault) filter = kFilterTriangle;
    ArgbImage scaled;
    if (!Resample(image, s, static_cast<uint32_t>(d.right - d.left), static_cast<uint32_t>(d.bottom - d.top),
                  filter, &scaled)) {
        return gpu::kErrOutOfMemory;
    }

    // The library writes the pixels itself, as it would through a staging copy for surfaces that
    // the application may not lock.
    const uint32_t bytes = format == gpu::kFmtR8G8B8 ? 3 : gpu::FormatBitsPerPixel(format) / 8;
    for (uint32_t y = 0; y < scaled.height; ++y) {
        uint8_t* row = target.bits + static_cast<size_t>(d.top + y) * target.pitch + size_t(d.left) * bytes;
        for (uint32_t x = 0; x < scaled.width; ++x, row += bytes) WritePixel(format, scaled.At(x, y), row);
    }
    if (srcInfo) *srcInfo = info;
    return gpu::kOk;
}

}  // namespace plat::d3dx
