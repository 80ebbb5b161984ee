/*
 * Keeps an index buffer's contents in a zero-filled byte vector of the requested length. Lock
 * returns pointers into that vector and counts nested locks, Unlock only balances the count, and
 * GetDesc reports the creation parameters.
 */
#include "platform/gpu/DeviceIndexBuffer.h"

namespace plat::gpu {

DeviceIndexBuffer::DeviceIndexBuffer(Device* device, uint32_t length, uint32_t usage, Format format,
                                     Pool pool)
    : DeviceResource(device, kRtypeIndexBuffer, pool), usage_(usage), format_(format), bytes_(length, 0) {}

Result DeviceIndexBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t /*flags*/) {
    if (!data) return kErrInvalidCall;
    // A size of 0 locks through to the end. Otherwise, offset 8 with size 4 on a 10-byte buffer
    // gives an end of 12 and fails; the 64-bit sum keeps offset + size from wrapping.
    const uint64_t end = size == 0 ? bytes_.size() : uint64_t{offset} + size;
    if (offset > bytes_.size() || end > bytes_.size()) return kErrInvalidCall;
    *data = bytes_.data() + offset;
    ++lockCount_;
    return kOk;
}

Result DeviceIndexBuffer::Unlock() {
    if (lockCount_ == 0) return kErrInvalidCall;
    --lockCount_;
    return kOk;
}

Result DeviceIndexBuffer::GetDesc(IndexBufferDesc* desc) const {
    if (!desc) return kErrInvalidCall;
    desc->format = format_;
    desc->type = kRtypeIndexBuffer;
    desc->usage = usage_;
    desc->pool = GetPool();
    desc->size = Size();
    return kOk;
}

}  // namespace plat::gpu
