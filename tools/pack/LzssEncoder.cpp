/*
 * Compresses bytes into the LZSS stream described in the header, and optionally prefixes it with a
 * small header. Encode puts a ring's worth of zeros in front of the input, indexes every 3-byte
 * position in hash chains (head holds the newest position for each hash, prev links each position
 * to the older one with the same hash), then walks the input greedily, taking the longest match
 * found or a literal. StreamWriter interleaves the flag bytes, reserving one before each group of
 * eight items and setting its bits as the items arrive.
 */
#include "tools/pack/LzssEncoder.h"

#include <algorithm>

namespace pack {
namespace {

constexpr size_t kRingSize = 4096;
// The decoder writes its first output byte at ring slot 4080, so buffer index b maps to slot (b +
// 4080) % 4096; the first input byte, at index 4096, lands in slot 4080.
constexpr size_t kRingStart = kRingSize - 16;
constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 18;
constexpr size_t kHashBits = 14;
// Bounds the candidates tried per position, so long chains of equal hashes cannot make encoding
// quadratic; a better match deeper in the chain is then missed.
constexpr size_t kMaxChain = 256;
constexpr size_t kNone = static_cast<size_t>(-1);

// Multiplies the three bytes by a 32-bit constant, letting it wrap, and keeps the top 14 bits as
// the bucket; it reads p[0..2], so callers must have three bytes there.
size_t Hash(const uint8_t* p) {
    const uint32_t v = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
    return (v * 2654435761u) >> (32 - kHashBits);
}

// Collects items and their flag bytes.
class StreamWriter {
  public:
    explicit StreamWriter(std::vector<uint8_t>* out) : out_(out) {}
    void Literal(uint8_t c) {
        Flag(true);
        out_->push_back(c);
    }
    void Match(size_t ringPos, size_t length) {
        Flag(false);
        out_->push_back(static_cast<uint8_t>(ringPos & 0xFF));
        // The first byte holds the low 8 bits of the slot; the second holds bits 8-11 in its high
        // nibble and length minus 3 in its low one, e.g. slot 0x9F3, length 5 gives 0xF3, 0x92.
        out_->push_back(static_cast<uint8_t>(((ringPos >> 4) & 0xF0) | (length - kMinMatch)));
    }

  private:
    // bit_ starts at 8, so the first item reserves a flag byte; each flag byte precedes the eight
    // items it describes, and match bits stay 0.
    void Flag(bool literal) {
        if (bit_ == 8) {
            flagAt_ = out_->size();
            out_->push_back(0);
            bit_ = 0;
        }
        if (literal) (*out_)[flagAt_] |= static_cast<uint8_t>(1u << bit_);
        ++bit_;
    }
    std::vector<uint8_t>* out_;
    size_t flagAt_ = 0;
    unsigned bit_ = 8;
};

}  // namespace

std::vector<uint8_t> LzssEncoder::Encode(const uint8_t* data, size_t size) {
    // The decoder's ring starts zero-filled, so the input is matched as if a full ring of zeros came
    // before it; any of those zeros may be referenced until the output overwrites its slot.
    std::vector<uint8_t> buf(kRingSize + size, 0);
    for (size_t i = 0; i < size; ++i) buf[kRingSize + i] = data[i];
    const size_t total = buf.size();

    std::vector<size_t> head(size_t{1} << kHashBits, kNone);
    std::vector<size_t> prev(total, kNone);
    auto insert = [&](size_t j) {
        // The last two positions have fewer than three bytes left and are never indexed; no match
        // can start there, since limit is then below 3.
        if (j + kMinMatch > total) return;
        const size_t h = Hash(&buf[j]);
        prev[j] = head[h];
        head[h] = j;
    };
    // Indexing the zero prefix lets the start of the input, or any run of zeros, match against it.
    for (size_t j = 0; j < kRingSize; ++j) insert(j);

    std::vector<uint8_t> out;
    out.reserve(size / 2 + 16);
    StreamWriter writer(&out);
    size_t j = kRingSize;
    while (j < total) {
        size_t bestLen = 0;
        size_t bestPos = 0;
        // Caps the match at 18 bytes and at the bytes left, so the comparison never reads past the
        // end; it may run past j into the bytes being encoded.
        const size_t limit = std::min(kMaxMatch, total - j);
        if (limit >= kMinMatch) {
            size_t chain = 0;
            // Chains run newest first and only a strictly longer match replaces the best, so among
            // equal lengths the nearest one is kept.
            for (size_t c = head[Hash(&buf[j])]; c != kNone && chain < kMaxChain; c = prev[c], ++chain) {
                // A distance of a whole ring is the farthest slot not yet overwritten.
                if (j - c > kRingSize) break;
                size_t len = 0;
                while (len < limit && buf[c + len] == buf[j + len]) ++len;
                if (len > bestLen) {
                    bestLen = len;
                    bestPos = c;
                    if (len == limit) break;
                }
            }
        }
        size_t advance = 1;
        if (bestLen >= kMinMatch) {
            // Turns the buffer index into the decoder's ring slot, e.g. index 4096 becomes slot
            // 4080.
            writer.Match((bestPos + kRingStart) % kRingSize, bestLen);
            advance = bestLen;
        } else {
            writer.Literal(buf[j]);
        }
        // Every position a match covers is indexed too, so later searches can reference bytes
        // inside it.
        for (size_t k = 0; k < advance; ++k) insert(j + k);
        j += advance;
    }
    return out;
}

std::vector<uint8_t> LzssEncoder::Wrap(const uint8_t* data, size_t size) {
    if (size > 0xFFFFFFFFu) return {};
    std::vector<uint8_t> out = {'L', 'Z', 'S', 'S'};
    const auto n = static_cast<uint32_t>(size);
    // The decoded size is stored little-endian, e.g. 300 gives 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    const std::vector<uint8_t> stream = Encode(data, size);
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

}  // namespace pack
