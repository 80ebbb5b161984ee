/*
 * Counts a device resource's references in two tallies, the callers' and the device's own, and
 * destroys the resource once both reach zero. A resource with a container forwards every count to
 * it, and only resources without a container are listed with the device.
 */
#include "platform/gpu/DeviceResource.h"

#include "platform/gpu/Device.h"

namespace plat::gpu {

DeviceResource::DeviceResource(Device* device, ResourceType type, Pool pool, DeviceResource* container)
    : device_(device), container_(container), type_(type), pool_(pool) {
    // Levels are not listed; their container stands for them in the device's list.
    if (device_ && !container_) device_->ListResource(this);
}

DeviceResource::~DeviceResource() {
    if (device_ && !container_) device_->UnlistResource(this);
}

uint32_t DeviceResource::AddRef() {
    if (container_) return container_->AddRef();
    return ++refs_;
}

uint32_t DeviceResource::Release() {
    if (container_) return container_->Release();
    if (refs_ == 0) return 0;
    const uint32_t left = --refs_;
    DestroyIfUnused();
    return left;
}

Device* DeviceResource::GetDevice() {
    if (device_) device_->AddRef();
    return device_;
}

void DeviceResource::AddInternalRef() {
    if (container_) {
        container_->AddInternalRef();
        return;
    }
    ++internalRefs_;
}

void DeviceResource::ReleaseInternalRef() {
    if (container_) {
        container_->ReleaseInternalRef();
        return;
    }
    if (internalRefs_ > 0) --internalRefs_;
    DestroyIfUnused();
}

// Runs after each release of either kind; both tallies must be zero, so a bound resource outlives
// the callers' last reference.
void DeviceResource::DestroyIfUnused() {
    if (refs_ != 0 || internalRefs_ != 0) return;
    // Queued draws may still read or write its memory.
    if (device_) device_->FinishDrawing();
    delete this;
}

}  // namespace plat::gpu
