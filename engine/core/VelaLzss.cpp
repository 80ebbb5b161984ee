#include "engine/core/VelaLzss.h"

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
    // The ring lives on the stack rather than in the module, so decoders never share it.
    uint8_t ring[kRingSize] = {};
    uint32_t r = kRingStart;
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
            const uint8_t c = src[in++];
            out[done++] = c;
            ring[r] = c;
            r = (r + 1) % kRingSize;
        } else {
            if (srcSize - in < 2) break;
            const uint32_t b0 = src[in++];
            const uint32_t b1 = src[in++];
            const uint32_t position = b0 | ((b1 & 0xF0) << 4);
            const uint32_t length = (b1 & 0x0F) + 3;
            for (uint32_t k = 0; k < length && done < outSize; ++k) {
                const uint8_t c = ring[(position + k) % kRingSize];
                out[done++] = c;
                ring[r] = c;
                r = (r + 1) % kRingSize;
            }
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
