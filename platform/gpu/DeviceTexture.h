// A texture: a chain of level surfaces sharing one reference count.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/DeviceResource.h"
#include "platform/gpu/DeviceSurface.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class DeviceTexture : public DeviceResource {
  public:
    uint32_t GetLevelCount() const { return static_cast<uint32_t>(levels_.size()); }
    Result GetLevelDesc(uint32_t level, SurfaceDesc* desc) const;
    // The level's surface with a reference added (to the texture).
    Result GetSurfaceLevel(uint32_t level, DeviceSurface** surface);
    // Default-pool textures can be locked only when made dynamic; render targets never.
    Result LockRect(uint32_t level, LockedRect* locked, const Rect* rect, uint32_t flags);
    Result UnlockRect(uint32_t level);
    // The device uploads whole levels, so dirty regions only need to be accepted.
    Result AddDirtyRect(const Rect* rect);

    Format GetFormat() const { return format_; }
    uint32_t Usage() const { return usage_; }
    DeviceSurface* Level(uint32_t level) const { return level < levels_.size() ? levels_[level] : nullptr; }

  private:
    friend class Device;
    DeviceTexture(Device* device, uint32_t usage, Format format, Pool pool);
    ~DeviceTexture() override;
    bool Build(uint32_t width, uint32_t height, uint32_t levels);
    void Detach() override;

    uint32_t usage_;
    Format format_;
    std::vector<DeviceSurface*> levels_;
};

}  // namespace plat::gpu
