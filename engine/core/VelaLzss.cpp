#include "engine/core/VelaLzss.h"

#include <algorithm>
#include <cstring>

namespace VelaLzss {
namespace {

constexpr uint32_t kRingSize = 4096;
constexpr uint32_t kRingStart = kRingSize - 16;

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool IsWrapped(const void* data, uint32_t size) {
    return data && size >= 4 && std::memcmp(data, "LZSS", 4) == 0;
}

uint32_t GetDecodedSize(const void* data, uint32_t size) {
    if (!IsWrapped(data, size) || size < kHeaderSize) return kNotWrapped;
    return ReadU32(static_cast<const uint8_t*>(data) + 4);
}

uint64_t MaxDecodedSize(uint32_t streamSize) {
    // Densest stream: one flag byte then references of two bytes, each worth 18 bytes.
    return static_cast<uint64_t>(streamSize) * 9;
}

uint32_t DecodeStream(const uint8_t* src, uint32_t srcSize, uint8_t* out, uint32_t outSize) {
    // The ring is the output itself: ring slot q holds the byte written `dist` bytes back, where
    // the distance follows from where the ring started; slots not yet written read as the zeros the
    // ring starts with. No ring of its own to keep in step, byte by byte.
    uint32_t in = 0;
    uint32_t done = 0;
    uint32_t flags = 0;
    uint32_t items = 0;
    while (done < outSize) {
        if (items == 0) {
            if (in >= srcSize) break;
            flags = src[in++];
            items = 8;
        }
        const bool literal = flags & 1;
        flags >>= 1;
        --items;
        if (literal) {
            if (in >= srcSize) break;
            out[done++] = src[in++];
        } else {
            if (srcSize - in < 2) break;
            const uint32_t b0 = src[in++];
            const uint32_t b1 = src[in++];
            const uint32_t position = b0 | ((b1 & 0xF0) << 4);
            const uint32_t length = std::min((b1 & 0x0F) + 3, outSize - done);
            const uint32_t dist = ((done + kRingStart - position - 1) & (kRingSize - 1)) + 1;
            uint32_t k = 0;
            // Before the ring's first lap the reference may read slots never written.
            for (; k < length && done < dist; ++k, ++done) out[done] = 0;
            if (k == 0 && dist >= length) {
                std::memcpy(out + done, out + done - dist, length);
                done += length;
                continue;
            }
            // Forward, byte by byte: a reference may read what it writes.
            for (; k < length; ++k, ++done) out[done] = out[done - dist];
        }
    }
    return done;
}

bool Decode(const void* data, uint32_t size, void* out) {
    const uint32_t decoded = GetDecodedSize(data, size);
    if (decoded == kNotWrapped) return false;
    if (decoded == 0) return true;
    if (!out) return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    return DecodeStream(bytes + kHeaderSize, size - kHeaderSize, static_cast<uint8_t*>(out), decoded) ==
           decoded;
}

}  // namespace VelaLzss
