// A surface: one image in memory that the device owns (a back buffer, a render target, a
// depth-stencil buffer, an offscreen plain surface, or one level of a texture).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/GdiContext.h"
#include "platform/gpu/DeviceResource.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class DeviceSurface : public DeviceResource {
  public:
    Result GetDesc(SurfaceDesc* desc) const;
    // Locks the whole surface (rect null) or a rectangle of it. A surface is locked once at a time;
    // render targets must have been made lockable, depth buffers only in the lockable formats.
    Result LockRect(LockedRect* locked, const Rect* rect, uint32_t flags);
    // Fails while a context of GetDC is out: ReleaseDC ends that lock.
    Result UnlockRect();
    bool IsLocked() const { return locked_; }

    // A GDI drawing context over the surface's pixels, which holds the surface as a lock of the whole
    // of it does until ReleaseDC. kErrInvalidCall for a surface that is locked, not lockable or in a
    // format the context does not draw (it draws A8R8G8B8, X8R8G8B8, R5G6B5, X1R5G5B5 and A1R5G5B5);
    // kErrDeviceLost while the device is lost.
    Result GetDC(gdi::Context** dc);
    // Gives back the context GetDC handed out (what was drawn stays in the pixels) and unlocks the
    // surface; kErrInvalidCall for any other context.
    Result ReleaseDC(gdi::Context* dc);

    // The pixels, for reading or writing them outside the device: what the device has queued is
    // drawn first.
    const RasterImage& Image() const;
    RasterImage& Image();
    uint32_t Usage() const { return usage_; }
    bool Lockable() const { return lockable_; }

  private:
    friend class Device;
    friend class DeviceTexture;
    DeviceSurface(Device* device, Pool pool, uint32_t usage, Format format, uint32_t width, uint32_t height,
                  bool lockable, DeviceResource* container);
    // Allocates the pixels; false when the size cannot be held.
    bool Allocate();

    uint32_t usage_;
    bool lockable_;
    bool locked_ = false;
    std::unique_ptr<gdi::Context> dc_;  // while GetDC's context is out
    // Zeroed pages from the system (PageMemory.h): a surface that is filled at once (a loaded
    // texture) is written once, and its first writes fault once per large page.
    struct FreeBits {
        size_t bytes;  // value-initialised (0) in an empty pointer
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t[], FreeBits> bits_;
    RasterImage image_;
};

}  // namespace plat::gpu
