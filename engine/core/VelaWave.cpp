#include "engine/core/VelaWave.h"

#include <algorithm>
#include <cstring>

namespace VelaWave {

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The PCM fields of the format record (WAVEFORMATEX without its extra-size word).
constexpr size_t kFormatBytes = 16;

}  // namespace

bool Parse(const void* bytes, size_t size, Wave* out) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    if (!p || !out || size < 12) return false;
    if (std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return false;

    Wave wave;
    bool haveFormat = false;
    size_t offset = 12;
    // Chunks follow each other with no padding byte after an odd size: the files this game ships
    // are written that way.
    while (size - offset >= 8) {
        const uint8_t* id = p + offset;
        const uint32_t declared = U32(p + offset + 4);
        const size_t body = offset + 8;
        const size_t present = size - body;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            // A record cut short by its size or by the end of the file leaves no usable format.
            if (declared < kFormatBytes || present < kFormatBytes) return false;
            const uint8_t* f = p + body;
            wave.format.formatTag = U16(f);
            wave.format.channels = U16(f + 2);
            wave.format.samplesPerSec = U32(f + 4);
            wave.format.avgBytesPerSec = U32(f + 8);
            wave.format.blockAlign = U16(f + 12);
            wave.format.bitsPerSample = U16(f + 14);
            if (wave.format.formatTag != 1) return false;
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            // The samples are what the file holds, whatever the header claims.
            wave.data = p + body;
            wave.dataSize = static_cast<uint32_t>(std::min<size_t>(declared, present));
            if (!haveFormat || wave.dataSize == 0) return false;
            *out = wave;
            return true;
        }
        if (declared > present) break;
        offset = body + declared;
    }
    return false;
}

}  // namespace VelaWave
