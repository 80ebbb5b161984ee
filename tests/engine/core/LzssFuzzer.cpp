// The LZSS decoder on arbitrary input, and the encoder and decoder against each other.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/VelaLzss.h"
#include "tools/pack/LzssEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Arbitrary bytes as a wrapped file, decoded into a buffer of exactly the claimed size.
    const auto n = static_cast<uint32_t>(size);
    const uint32_t decoded = VelaLzss::GetDecodedSize(data, n);
    if (decoded != VelaLzss::kNotWrapped && decoded <= VelaLzss::MaxDecodedSize(n - VelaLzss::kHeaderSize) &&
        decoded <= (1u << 24)) {
        std::vector<uint8_t> out(decoded);
        VelaLzss::Decode(data, n, out.data());
    }
    // Arbitrary bytes as content: what the encoder writes, the decoder gives back.
    const std::vector<uint8_t> input(data, data + size);
    const auto wrapped = pack::LzssEncoder::Wrap(input.data(), input.size());
    std::vector<uint8_t> back(size);
    if (!VelaLzss::Decode(wrapped.data(), static_cast<uint32_t>(wrapped.size()), back.data()) ||
        back != input) {
        __builtin_trap();
    }
    return 0;
}
