/*
 * Recognises PNG, DDS and TGA images held in memory and loads them into device surfaces. ReadInfo
 * and Decode try the formats in the same order, so the format reported is the format decoded.
 * Loading is a chain: decoded rows pass through a RowFeeder, which keeps the source rectangle and
 * applies the colour key, into a Resampler. The Resampler's output rows go to a SurfaceSink, which
 * converts them into the surface's format inside the destination rectangle. The file path streams
 * rows, so only DDS is decoded whole; the image path feeds rows from an ArgbImage already in
 * memory.
 */
#include "platform/d3dx/ImageFile.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "platform/d3dx/DdsCodec.h"
#include "platform/d3dx/ImageResample.h"
#include "platform/d3dx/TgaCodec.h"
#include "platform/gpu/DeviceFormats.h"
#include "platform/gpu/PngIO.h"
#include "platform/gpu/RasterPixel.h"
#include "platform/png/PngCodec.h"

namespace plat::d3dx {
namespace {

using gpu::Result;

// Read only by ImageDecodeCount, and no other data is ordered through it, hence relaxed order.
// DecodeRows counts an attempt even when it then fails.
std::atomic<uint64_t> g_decodes{0};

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
    // SurfaceSink writes R8G8B8 itself; every other format must have a PackColor conversion,
    // tested here on a zero pixel.
    uint32_t packed = 0;
    return format == gpu::kFmtR8G8B8 || gpu::PackColor(format, 0, &packed);
}

// Writes resampled rows into a rectangle of a surface, converted to the surface's format.
class SurfaceSink final : public ResampleSink {
  public:
    SurfaceSink(gpu::RasterImage& target, const gpu::Rect& d) : target_(target), d_(d) {
        // bytes_ is the size of one pixel in a surface row: 3 for R8G8B8, otherwise the format's
        // bits divided by 8.
        bytes_ = target.format == gpu::kFmtR8G8B8 ? 3 : gpu::FormatBitsPerPixel(target.format) / 8;
    }
    void Row(uint32_t y, const uint32_t* pixels) override {
        // y counts rows of the destination rectangle, so the surface row is d.top + y and the
        // first byte lies d.left pixels in.
        uint8_t* row = target_.bits + static_cast<size_t>(d_.top + static_cast<int32_t>(y)) * target_.pitch +
                       static_cast<size_t>(d_.left) * bytes_;
        const auto width = static_cast<uint32_t>(d_.right - d_.left);
        switch (target_.format) {
            case gpu::kFmtA8R8G8B8:
                std::memcpy(row, pixels, size_t{width} * 4);
                return;
            case gpu::kFmtX8R8G8B8:
                for (uint32_t x = 0; x < width; ++x) {
                    // The top byte is forced to 0xFF whatever the source alpha.
                    const uint32_t v = pixels[x] | 0xFF000000u;
                    std::memcpy(row + 4 * size_t{x}, &v, 4);
                }
                return;
            case gpu::kFmtR8G8B8:
                for (uint32_t x = 0; x < width; ++x, row += 3) {
                    // Bytes go out lowest first, so an ARGB word becomes blue, green, red in
                    // memory.
                    row[0] = static_cast<uint8_t>(pixels[x]);
                    row[1] = static_cast<uint8_t>(pixels[x] >> 8);
                    row[2] = static_cast<uint8_t>(pixels[x] >> 16);
                }
                return;
            default:
                break;
        }
        for (uint32_t x = 0; x < width; ++x, row += bytes_) {
            uint32_t packed = 0;
            gpu::PackColor(target_.format, pixels[x], &packed);
            for (uint32_t i = 0; i < bytes_; ++i) row[i] = static_cast<uint8_t>(packed >> (8 * i));
        }
    }

  private:
    gpu::RasterImage& target_;
    gpu::Rect d_;
    uint32_t bytes_ = 0;
};

// The rows of the source rectangle, colour-keyed, into the resampler.
class RowFeeder final : public ImageRowSink {
  public:
    RowFeeder(const ImageInfo& info, const gpu::Rect& s, uint32_t key, Resampler* resampler)
        : info_(info), s_(s), key_(key), resampler_(resampler) {}
    bool Begin(uint32_t width, uint32_t height) override {
        // The decoder's dimensions must equal those ReadInfo reported, since the source rectangle
        // was checked against those; a mismatch is refused.
        return width == info_.width && height == info_.height;
    }
    void Row(uint32_t y, uint32_t* pixels) override {
        // Rows above or below the source rectangle are dropped, so the resampler receives exactly
        // bottom - top rows, in order, each starting at the rectangle's left column.
        if (y < static_cast<uint32_t>(s_.top) || y >= static_cast<uint32_t>(s_.bottom)) return;
        uint32_t* p = pixels + s_.left;
        // The key is applied in the decoder's row buffer, on source pixels before resampling.
        ApplyColorKey(p, static_cast<size_t>(s_.right - s_.left), key_);
        resampler_->Push(p);
    }

  private:
    ImageInfo info_;
    gpu::Rect s_;
    uint32_t key_;
    Resampler* resampler_;
};

// Every reader hands its rows on in order; PNG and TGA decode row by row, DDS whole first.
bool DecodeRows(const uint8_t* p, uint32_t size, ImageRowSink* sink) {
    g_decodes.fetch_add(1, std::memory_order_relaxed);
    if (png::IsPngFile(p, size)) return png::DecodePngRows(p, size, sink);
    // DDS is tested before TGA, as in ReadInfo, because TGA has no signature. DDS, and anything
    // else, reaches the whole-image path below.
    if (!IsDdsFile(p, size) && IsTgaFile(p, size)) return DecodeTgaRows(p, size, sink);
    ArgbImage image;
    if (gpu::Failed(Decode(p, size, &image)) || !sink->Begin(image.width, image.height)) return false;
    for (uint32_t y = 0; y < image.height; ++y) sink->Row(y, image.pixels.data() + size_t{y} * image.width);
    return true;
}

// True for a non-empty rectangle inside width x height. With width and height 64, {0,0,64,64}
// passes, while {0,0,65,64} and the empty {10,0,10,5} fail. left and top are non-negative and
// right and bottom exceed them, so the casts cannot see negative values.
bool RectInside(const gpu::Rect& r, uint32_t width, uint32_t height) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom &&
           static_cast<uint32_t>(r.right) <= width && static_cast<uint32_t>(r.bottom) <= height;
}

}  // namespace

Result GetImageInfoFromFileInMemory(const void* data, uint32_t size, ImageInfo* info) {
    // A null pointer or a zero size is a caller error; bytes of no known format give
    // kErrXInvalidData.
    if (!data || !info || size == 0) return gpu::kErrInvalidCall;
    return ReadInfo(static_cast<const uint8_t*>(data), size, info);
}

bool DecodeImage(const void* data, uint32_t size, ArgbImage* image, ImageInfo* info) {
    if (!data || !image) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    ImageInfo i;
    // The header is read first, so an unknown format fails before any decoding. `info` is written
    // only on success.
    if (gpu::Failed(ReadInfo(p, size, &i))) return false;
    g_decodes.fetch_add(1, std::memory_order_relaxed);
    if (gpu::Failed(Decode(p, size, image))) return false;
    if (info) *info = i;
    return true;
}

uint64_t ImageDecodeCount() { return g_decodes.load(std::memory_order_relaxed); }

Result LoadSurfaceFromImage(gpu::DeviceSurface* dest, const gpu::Rect* destRect, const ArgbImage& image,
                            const gpu::Rect* srcRect, uint32_t filter, uint32_t colorKey) {
    if (!dest || image.width == 0 || image.height == 0 ||
        image.pixels.size() < size_t{image.width} * image.height) {
        return gpu::kErrInvalidCall;
    }
    gpu::RasterImage& target = dest->Image();
    // The sink writes through target.bits directly, so a locked surface is refused.
    if (dest->IsLocked() || !target.bits || !CanWrite(target.format)) return gpu::kErrInvalidCall;
    const gpu::Rect d = destRect ? *destRect : gpu::Rect{0, 0, target.width, target.height};
    if (!RectInside(d, static_cast<uint32_t>(target.width), static_cast<uint32_t>(target.height))) {
        return gpu::kErrInvalidCall;
    }
    const gpu::Rect s =
        srcRect ? *srcRect : gpu::Rect{0, 0, static_cast<int32_t>(image.width), static_cast<int32_t>(image.height)};
    if (!RectInside(s, image.width, image.height)) return gpu::kErrInvalidCall;
    if (filter == kFilterDefault) filter = kFilterTriangle;
    SurfaceSink sink(target, d);
    Resampler resampler;
    const auto width = static_cast<uint32_t>(s.right - s.left);
    if (!resampler.Begin(width, static_cast<uint32_t>(s.bottom - s.top), static_cast<uint32_t>(d.right - d.left),
                         static_cast<uint32_t>(d.bottom - d.top), filter, &sink)) {
        return gpu::kErrOutOfMemory;
    }
    // The rows go through the colour key on a copy, exactly as the file's decoded rows would.
    std::vector<uint32_t> row(width);
    for (int32_t y = s.top; y < s.bottom; ++y) {
        const uint32_t* from = image.pixels.data() + size_t(y) * image.width + static_cast<size_t>(s.left);
        // The copy keeps the colour key from changing the caller's image.
        std::memcpy(row.data(), from, size_t{width} * 4);
        ApplyColorKey(row.data(), width, colorKey);
        resampler.Push(row.data());
    }
    resampler.Finish();
    return gpu::kOk;
}

// The second, unnamed argument is not read.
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
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The header gives the source size needed to check srcRect before anything is decoded.
    if (gpu::Failed(ReadInfo(bytes, size, &info))) return gpu::kErrXInvalidData;
    const gpu::Rect s = srcRect ? *srcRect
                                : gpu::Rect{0, 0, static_cast<int32_t>(info.width), static_cast<int32_t>(info.height)};
    if (!RectInside(s, info.width, info.height)) return gpu::kErrInvalidCall;
    if (filter == kFilterDefault) filter = kFilterTriangle;
    // The library writes the pixels itself, as it would through a staging copy for surfaces that
    // the application may not lock: decoded rows go through the colour key and the resampler straight
    // into the surface's format, so no decoded image is ever held whole.
    SurfaceSink sink(target, d);
    Resampler resampler;
    if (!resampler.Begin(static_cast<uint32_t>(s.right - s.left), static_cast<uint32_t>(s.bottom - s.top),
                         static_cast<uint32_t>(d.right - d.left), static_cast<uint32_t>(d.bottom - d.top), filter,
                         &sink)) {
        return gpu::kErrOutOfMemory;
    }
    RowFeeder feeder(info, s, colorKey, &resampler);
    // RowFeeder forwards only the rectangle's rows. A decode failure or a size mismatch returns
    // kErrXInvalidData and leaves srcInfo unwritten.
    if (!DecodeRows(bytes, size, &feeder)) return gpu::kErrXInvalidData;
    resampler.Finish();
    if (srcInfo) *srcInfo = info;
    return gpu::kOk;
}

gpu::Result SaveTextureToFile(const char* path, ImageFileFormat format, gpu::DeviceTexture* texture,
                              const void*) {
    // Only PNG is written, taken from the texture's top level; the last, unnamed argument is not
    // read.
    if (!path || !*path || !texture || format != kIffPng) return gpu::kErrInvalidCall;
    gpu::DeviceSurface* top = texture->Level(0);
    if (!top || top->IsLocked()) return gpu::kErrInvalidCall;
    const gpu::RasterImage& image = top->Image();
    // The level's format must be one that gpu::raster accepts as a texture format before PngIO
    // writes it.
    if (!gpu::raster::IsTextureFormat(image.format)) return gpu::kErrInvalidCall;
    return gpu::PngIO::Write(path, image) ? gpu::kOk : gpu::kErrFail;
}

}  // namespace plat::d3dx
