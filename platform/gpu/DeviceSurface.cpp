/*
 * Holds a surface's pixels in page memory and hands them out either through LockRect and
 * UnlockRect or through a GDI context from GetDC and ReleaseDC. Both paths share the single
 * locked_ flag, so only one can be out at a time. Each path to the pixels first makes the device
 * finish its queued drawing, and the pixels exist only after Allocate succeeds.
 */
#include "platform/gpu/DeviceSurface.h"

#include <new>

#include "platform/gpu/Device.h"
#include "platform/gpu/DeviceFormats.h"
#include "platform/win/PageMemory.h"

namespace plat::gpu {

DeviceSurface::DeviceSurface(Device* device, Pool pool, uint32_t usage, Format format, uint32_t width,
                             uint32_t height, bool lockable, DeviceResource* container)
    : DeviceResource(device, kRtypeSurface, pool, container), usage_(usage), lockable_(lockable) {
    image_.format = format;
    image_.width = static_cast<int32_t>(width);
    image_.height = static_cast<int32_t>(height);
}

void DeviceSurface::FreeBits::operator()(uint8_t* p) const { win::FreePages(p, bytes); }

// FormatImageSize supplies the pitch and byte count. image_.bits then points into bits_, which
// frees the pages with the same byte count.
bool DeviceSurface::Allocate() {
    uint32_t pitch = 0;
    size_t bytes = 0;
    // Non-positive sizes are refused before the unsigned casts below.
    if (image_.width <= 0 || image_.height <= 0) return false;
    if (!FormatImageSize(image_.format, static_cast<uint32_t>(image_.width),
                         static_cast<uint32_t>(image_.height), &pitch, &bytes)) {
        return false;
    }
    bits_ = std::unique_ptr<uint8_t[], FreeBits>(static_cast<uint8_t*>(win::AllocatePages(bytes)), FreeBits{bytes});
    if (!bits_) return false;
    image_.pitch = static_cast<int32_t>(pitch);
    image_.bits = bits_.get();
    return true;
}

const RasterImage& DeviceSurface::Image() const {
    if (device_) device_->FinishDrawing();
    return image_;
}

RasterImage& DeviceSurface::Image() {
    if (device_) device_->FinishDrawing();
    return image_;
}

Result DeviceSurface::GetDesc(SurfaceDesc* desc) const {
    if (!desc) return kErrInvalidCall;
    desc->format = image_.format;
    desc->type = kRtypeSurface;
    desc->usage = usage_;
    desc->pool = GetPool();
    desc->multiSampleType = kMultisampleNone;
    desc->multiSampleQuality = 0;
    desc->width = static_cast<uint32_t>(image_.width);
    desc->height = static_cast<uint32_t>(image_.height);
    return kOk;
}

Result DeviceSurface::LockRect(LockedRect* locked, const Rect* rect, uint32_t /*flags*/) {
    // Only one lock at a time: a second LockRect fails, as does one made while GetDC's context is
    // out.
    if (!locked || !lockable_ || locked_ || !image_.bits) return kErrInvalidCall;
    // The caller may read what queued draws write, or write what they read.
    if (device_) device_->FinishDrawing();
    int32_t x = 0, y = 0;
    if (rect) {
        // The rectangle must be non-empty and lie inside the image; right and bottom are
        // exclusive.
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
            rect->right > image_.width || rect->bottom > image_.height) {
            return kErrInvalidCall;
        }
        x = rect->left;
        y = rect->top;
    }
    size_t offset = 0;
    if (IsBlockCompressed(image_.format)) {
        // Block-compressed formats lock whole 4 x 4 blocks, so the corner must be block aligned.
        // For example, DXT1 at (8, 4) gives an offset of pitch * 1 + 2 * 8.
        if ((x & 3) || (y & 3)) return kErrInvalidCall;
        const size_t blockBytes = image_.format == kFmtDXT1 ? 8 : 16;
        offset = static_cast<size_t>(y / 4) * image_.pitch + static_cast<size_t>(x / 4) * blockBytes;
    } else {
        // Example: X8R8G8B8 at (10, 2) gives an offset of 2 * pitch + 10 * 4 bytes.
        offset = static_cast<size_t>(y) * image_.pitch +
                 static_cast<size_t>(x) * (FormatBitsPerPixel(image_.format) / 8);
    }
    // The pitch is the whole image's, so each row of the rectangle is reached by adding it to
    // bits.
    locked->pitch = image_.pitch;
    locked->bits = image_.bits + offset;
    locked_ = true;
    return kOk;
}

Result DeviceSurface::UnlockRect() {
    if (!locked_ || dc_) return kErrInvalidCall;
    locked_ = false;
    return kOk;
}

Result DeviceSurface::GetDC(gdi::Context** dc) {
    if (!dc) return kErrInvalidCall;
    *dc = nullptr;
    // The lost-device check comes first, then the format, then the lock state.
    if (device_ && device_->IsLost()) return kErrDeviceLost;
    gdi::Bitmap bitmap;
    switch (image_.format) {
        case kFmtA8R8G8B8:
        case kFmtX8R8G8B8:
            bitmap.layout = gdi::Bitmap::Layout::kXrgb8888;
            break;
        case kFmtR5G6B5:
            bitmap.layout = gdi::Bitmap::Layout::kRgb565;
            break;
        case kFmtX1R5G5B5:
        case kFmtA1R5G5B5:
            bitmap.layout = gdi::Bitmap::Layout::kXrgb1555;
            break;
        default:
            return kErrInvalidCall;
    }
    if (!lockable_ || locked_ || !image_.bits) return kErrInvalidCall;
    // The context writes what queued draws may read, and reads what they write.
    if (device_) device_->FinishDrawing();
    bitmap.bits = image_.bits;
    bitmap.pitch = image_.pitch;
    bitmap.width = image_.width;
    bitmap.height = image_.height;
    // The context draws straight into the surface's pixels, and the surface counts as locked until
    // ReleaseDC.
    dc_.reset(new (std::nothrow) gdi::Context(bitmap));
    if (!dc_) return kErrOutOfMemory;
    locked_ = true;
    *dc = dc_.get();
    return kOk;
}

Result DeviceSurface::ReleaseDC(gdi::Context* dc) {
    // Only the context this surface handed out is accepted; freeing it also ends the lock.
    if (!dc || dc != dc_.get()) return kErrInvalidCall;
    dc_.reset();
    locked_ = false;
    return kOk;
}

}  // namespace plat::gpu
