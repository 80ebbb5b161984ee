// The decoder keeps no ring of its own but reads its history from the output; this pins it to the
// ring decoder it replaced, on streams that reach every corner of the ring.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/core/VelaLzss.h"

namespace {

// The ring decoder as it was: a 4096-byte ring of zeros, written from 4080 on.
std::vector<uint8_t> RingDecode(const std::vector<uint8_t>& src, uint32_t outSize) {
    std::vector<uint8_t> ring(4096, 0), out;
    uint32_t r = 4080, in = 0, flags = 0, items = 0;
    while (out.size() < outSize) {
        if (items == 0) {
            if (in >= src.size()) break;
            flags = src[in++];
            items = 8;
        }
        const bool literal = flags & 1;
        flags >>= 1;
        --items;
        if (literal) {
            if (in >= src.size()) break;
            out.push_back(src[in]);
            ring[r] = src[in++];
            r = (r + 1) % 4096;
        } else {
            if (src.size() - in < 2) break;
            const uint32_t b0 = src[in++], b1 = src[in++];
            const uint32_t position = b0 | ((b1 & 0xF0) << 4), length = (b1 & 0x0F) + 3;
            for (uint32_t k = 0; k < length && out.size() < outSize; ++k) {
                const uint8_t c = ring[(position + k) % 4096];
                out.push_back(c);
                ring[r] = c;
                r = (r + 1) % 4096;
            }
        }
    }
    return out;
}

std::vector<uint8_t> LzssWrapped(uint32_t decodedSize, const std::vector<uint8_t>& stream) {
    std::vector<uint8_t> w = {'L', 'Z', 'S', 'S'};
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(decodedSize >> (8 * i)));
    w.insert(w.end(), stream.begin(), stream.end());
    return w;
}

TEST(LzssRing, OutputHistoryDecodesAsTheRingDid) {
    std::mt19937 rng(2817);
    // Stream lengths and the share of references: short streams stay in the ring's first lap (and
    // read its zeros), long ones lap it many times; references near the write position overlap.
    struct Shape {
        uint32_t items;
        uint32_t referenceShare;  // out of 100
        bool nearReferences;
    };
    const Shape shapes[] = {{40, 50, false}, {900, 70, false}, {6000, 80, true}, {6000, 30, false},
                            {20000, 90, true}};
    for (const Shape& shape : shapes) {
        for (int round = 0; round < 6; ++round) {
            std::vector<uint8_t> stream;
            uint32_t produced = 0, r = 4080;
            for (uint32_t item = 0; item < shape.items; item += 8) {
                uint8_t flags = 0;
                std::vector<uint8_t> body;
                for (int bit = 0; bit < 8; ++bit) {
                    if (rng() % 100 >= shape.referenceShare) {
                        flags = static_cast<uint8_t>(flags | (1u << bit));
                        body.push_back(static_cast<uint8_t>(rng() % 7));
                        ++produced;
                        r = (r + 1) % 4096;
                    } else {
                        const uint32_t length = 3 + rng() % 16;
                        const uint32_t position =
                            shape.nearReferences ? (r + 4096 - 1 - rng() % 20) % 4096 : rng() % 4096;
                        body.push_back(static_cast<uint8_t>(position));
                        body.push_back(static_cast<uint8_t>((position >> 4 & 0xF0) | (length - 3)));
                        produced += length;
                        r = (r + length) % 4096;
                    }
                }
                stream.push_back(flags);
                stream.insert(stream.end(), body.begin(), body.end());
            }
            // The whole output, one cut inside it (often inside a copy), and one past what the stream
            // holds (the decode then comes up short and fails, as the ring's did).
            for (const uint32_t size : {produced, produced * 2 / 3 + 1, produced + 5}) {
                const std::vector<uint8_t> expected = RingDecode(stream, size);
                const std::vector<uint8_t> wrapped = LzssWrapped(size, stream);
                std::vector<uint8_t> out(size, 0xEE);
                const bool ok = VelaLzss::Decode(wrapped.data(), static_cast<uint32_t>(wrapped.size()), out.data());
                ASSERT_EQ(ok, expected.size() == size) << "items " << shape.items << " size " << size;
                ASSERT_EQ(0, std::memcmp(out.data(), expected.data(), expected.size()))
                    << "items " << shape.items << " size " << size;
            }
        }
    }
}

}  // namespace
