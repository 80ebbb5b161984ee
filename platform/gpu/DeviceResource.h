// The common part of everything a device creates (surfaces, textures, vertex and index buffers):
// reference counting with the callers' references kept apart from the device's own (a resource bound
// to the device stays alive until it is unbound), the pool it lives in, and the link to its device.
#pragma once

#include <cstdint>

#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class Device;

class DeviceResource {
  public:
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    uint32_t AddRef();
    // Returns the number of references the callers still hold; the resource is destroyed once neither
    // the callers nor the device refer to it. A texture's level surfaces share their texture's count.
    uint32_t Release();
    // The device that made the resource, with a reference added; null once that device is gone.
    Device* GetDevice();
    ResourceType GetType() const { return type_; }
    Pool GetPool() const { return pool_; }
    // References held by callers (not by the device's bindings).
    uint32_t GetReferenceCount() const { return refs_; }

  protected:
    // A resource with a container (a texture's level) shares the container's references and is
    // destroyed by it; it is not listed by the device itself.
    DeviceResource(Device* device, ResourceType type, Pool pool, DeviceResource* container = nullptr);
    virtual ~DeviceResource();

    // Called when the device goes away first: the resource keeps its memory and loses its device.
    virtual void Detach() { device_ = nullptr; }

    Device* device_;
    DeviceResource* container_;

  private:
    friend class Device;
    // The device's own references: bindings, and the swap chain's hold on its back buffer.
    void AddInternalRef();
    void ReleaseInternalRef();
    void DestroyIfUnused();

    ResourceType type_;
    Pool pool_;
    uint32_t refs_ = 1;
    uint32_t internalRefs_ = 0;
    DeviceResource* prevLive_ = nullptr;
    DeviceResource* nextLive_ = nullptr;
};

}  // namespace plat::gpu
