// Interleaved 16-bit PCM in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audiogen {

struct Pcm {
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved, channels per frame

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    size_t Bytes() const { return samples.size() * sizeof(int16_t); }
};

}  // namespace audiogen
