// A vertex buffer: bytes in the device's memory with the usage, pool and vertex format it was made with.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/DeviceResource.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::gpu {

class DeviceVertexBuffer : public DeviceResource {
  public:
    // Locks `size` bytes from `offset` (size 0 = to the end). Nested locks are allowed, as the
    // documented buffers allow them; the buffer stays locked until every lock is undone.
    Result Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags);
    Result Unlock();
    Result GetDesc(VertexBufferDesc* desc) const;

    const uint8_t* Data() const { return bytes_.data(); }
    uint32_t Size() const { return static_cast<uint32_t>(bytes_.size()); }
    bool IsLocked() const { return lockCount_ > 0; }

  private:
    friend class Device;
    DeviceVertexBuffer(Device* device, uint32_t length, uint32_t usage, uint32_t fvf, Pool pool);

    uint32_t usage_;
    uint32_t fvf_;
    uint32_t lockCount_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace plat::gpu
