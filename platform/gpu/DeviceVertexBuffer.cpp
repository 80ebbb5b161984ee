/*
 * Keeps a vertex buffer's bytes in a zero-filled vector, hands out pointers into it, and counts
 * nested locks.
 */
#include "platform/gpu/DeviceVertexBuffer.h"

namespace plat::gpu {

DeviceVertexBuffer::DeviceVertexBuffer(Device* device, uint32_t length, uint32_t usage, uint32_t fvf,
                                       Pool pool)
    : DeviceResource(device, kRtypeVertexBuffer, pool), usage_(usage), fvf_(fvf), bytes_(length, 0) {}

Result DeviceVertexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t /*flags*/) {
    if (!data) return kErrInvalidCall;
    // The 64-bit sum stops a large offset plus size from wrapping. For example, with 64 bytes,
    // offset 48 and size 32 end at 80, so the lock fails.
    const uint64_t end = size == 0 ? bytes_.size() : uint64_t{offset} + size;
    if (offset > bytes_.size() || end > bytes_.size()) return kErrInvalidCall;
    *data = bytes_.data() + offset;
    ++lockCount_;
    return kOk;
}

Result DeviceVertexBuffer::Unlock() {
    // Each Unlock undoes one Lock; any extra Unlock fails.
    if (lockCount_ == 0) return kErrInvalidCall;
    --lockCount_;
    return kOk;
}

Result DeviceVertexBuffer::GetDesc(VertexBufferDesc* desc) const {
    if (!desc) return kErrInvalidCall;
    desc->format = kFmtVertexData;
    desc->type = kRtypeVertexBuffer;
    desc->usage = usage_;
    desc->pool = GetPool();
    desc->size = Size();
    desc->fvf = fvf_;
    return kOk;
}

}  // namespace plat::gpu
