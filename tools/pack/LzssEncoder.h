// LZSS encoder for the engine's wrapped files: output decodes with VelaLzss (4096-byte zero-filled
// ring written from 4080, matches of 3-18 bytes, flag bits least significant first, 1 = literal).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pack {

class LzssEncoder {
  public:
    // The bare stream.
    static std::vector<uint8_t> Encode(const uint8_t* data, size_t size);
    // "LZSS", the u32 decoded size, the stream. Inputs of 4 GiB and more cannot be wrapped (empty
    // result).
    static std::vector<uint8_t> Wrap(const uint8_t* data, size_t size);
};

}  // namespace pack
