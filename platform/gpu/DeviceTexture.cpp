/*
 * Builds a texture's level surfaces and routes per-level calls to them by index. Each level has
 * the texture as its container, so its references and its destruction go through the texture.
 */
#include "platform/gpu/DeviceTexture.h"

namespace plat::gpu {

DeviceTexture::DeviceTexture(Device* device, uint32_t usage, Format format, Pool pool)
    : DeviceResource(device, kRtypeTexture, pool), usage_(usage), format_(format) {}

DeviceTexture::~DeviceTexture() {
    for (DeviceSurface* s : levels_) delete s;
}

bool DeviceTexture::Build(uint32_t width, uint32_t height, uint32_t levels) {
    uint32_t full = 1;
    // Counts the full chain by halving each side down to 1; for example, 256 x 64 gives 9 levels,
    // the last one 1 x 1.
    for (uint32_t w = width, h = height; w > 1 || h > 1; w = w > 1 ? w / 2 : 1, h = h > 1 ? h / 2 : 1) ++full;
    // A texture that makes its own mip levels shows only its top level to the application.
    if (usage_ & kUsageAutoGenMipmap) levels = 1;
    // A request for zero levels, or for more than the full chain, yields the full chain.
    if (levels == 0 || levels > full) levels = full;
    // Only levels that are neither render targets nor depth buffers can be locked, and in the
    // default pool only if they are dynamic.
    const bool lockable = !(usage_ & (kUsageRenderTarget | kUsageDepthStencil)) &&
                          (GetPool() != kPoolDefault || (usage_ & kUsageDynamic));
    uint32_t w = width, h = height;
    for (uint32_t i = 0; i < levels; ++i) {
        auto* s = new DeviceSurface(device_, GetPool(), usage_, format_, w, h, lockable, this);
        // Each level is pushed before Allocate, so a level that fails to allocate is still deleted
        // by the destructor.
        levels_.push_back(s);
        if (!s->Allocate()) return false;
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    return true;
}

void DeviceTexture::Detach() {
    DeviceResource::Detach();
    // Levels keep their own device pointer, so each one is cleared as well.
    for (DeviceSurface* s : levels_) s->device_ = nullptr;
}

Result DeviceTexture::GetLevelDesc(uint32_t level, SurfaceDesc* desc) const {
    const DeviceSurface* s = Level(level);
    if (!s) return kErrInvalidCall;
    return s->GetDesc(desc);
}

Result DeviceTexture::GetSurfaceLevel(uint32_t level, DeviceSurface** surface) {
    if (!surface) return kErrInvalidCall;
    *surface = Level(level);
    if (!*surface) return kErrInvalidCall;
    // The reference goes on the texture, which is the level's container.
    AddRef();
    return kOk;
}

Result DeviceTexture::LockRect(uint32_t level, LockedRect* locked, const Rect* rect, uint32_t flags) {
    DeviceSurface* s = Level(level);
    if (!s) return kErrInvalidCall;
    return s->LockRect(locked, rect, flags);
}

Result DeviceTexture::UnlockRect(uint32_t level) {
    DeviceSurface* s = Level(level);
    if (!s) return kErrInvalidCall;
    return s->UnlockRect();
}

Result DeviceTexture::AddDirtyRect(const Rect*) { return kOk; }

}  // namespace plat::gpu
