/*
 * Checks VelaLzss against hand-made streams and against the pack tool's LzssEncoder. Wrapped puts
 * the 'LZSS' magic and a little-endian 32-bit decoded size before a raw stream. GetDecodedSize
 * reads that header, and Decode fills a buffer of that size. DecodeExact chains the two with
 * exact-size buffers. The tests cover stream decoding, truncation, header checks and encoder round
 * trips.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/VelaLzss.h"
#include "tools/pack/LzssEncoder.h"

namespace {

std::vector<uint8_t> Wrapped(uint32_t decodedSize, const std::vector<uint8_t>& stream) {
    std::vector<uint8_t> out = {'L', 'Z', 'S', 'S'};
    // The size is stored low byte first, so 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(decodedSize >> (8 * i)));
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

// Decodes into a buffer of exactly the decoded size, so any overrun is caught by the sanitizers.
bool DecodeExact(const std::vector<uint8_t>& wrapped, std::vector<uint8_t>* out) {
    const uint32_t n = VelaLzss::GetDecodedSize(wrapped.data(), static_cast<uint32_t>(wrapped.size()));
    if (n == VelaLzss::kNotWrapped) return false;
    // The 0xEE fill keeps a byte Decode never writes from passing as a zero.
    out->assign(n, 0xEE);
    // The input is also copied into a heap block of exactly its size, so reads past its end are
    // caught as well.
    auto copy = std::make_unique<uint8_t[]>(wrapped.size());
    std::memcpy(copy.get(), wrapped.data(), wrapped.size());
    return VelaLzss::Decode(copy.get(), static_cast<uint32_t>(wrapped.size()), out->data());
}

struct StreamCase {
    const char* what;
    uint32_t size;
    std::vector<uint8_t> stream;
    std::string expected;
};

TEST(VelaLzss, DecodesHandMadeStreams) {
    // Each flag byte is read from its lowest bit, 1 for a literal and 0 for a reference, so 0x07
    // introduces three literals.
    const StreamCase cases[] = {
        {"literals", 3, {0x07, 'a', 'b', 'c'}, "abc"},
        // Two literals land at ring 4080 and 4081; a reference to 4080 (0xF0, 0xF0 | len-3) repeats them,
        // reading bytes the copy itself writes.
        {"overlapping copy from the ring start", 8, {0x03, 'a', 'b', 0xF0, 0xF3}, "abababab"},
        // Ring slot 0 has never been written: a reference there yields the ring's zeros.
        {"zero-filled ring", 4, {0x00, 0x00, 0x01}, std::string(4, '\0')},
        // The decoded size ends the output in the middle of a copy.
        {"stop inside a copy", 5, {0x01, 'x', 0xF0, 0xFF}, "xxxxx"},
        {"decoded size 0", 0, {}, ""},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(DecodeExact(Wrapped(c.size, c.stream), &out)) << c.what;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.expected) << c.what;
    }
}

TEST(VelaLzss, EveryTruncationFails) {
    const std::string text = "a wrapped file whose stream is cut short, a wrapped file whose stream is cut";
    const auto full = pack::LzssEncoder::Wrap(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::vector<uint8_t> out;
    ASSERT_TRUE(DecodeExact(full, &out));
    EXPECT_EQ(std::string(out.begin(), out.end()), text);
    // Every prefix from the bare header up to one byte short of the full stream must fail.
    for (size_t cut = VelaLzss::kHeaderSize; cut < full.size(); ++cut) {
        const std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<long>(cut));
        EXPECT_FALSE(DecodeExact(part, &out)) << "cut at " << cut;
    }
}

TEST(VelaLzss, HeaderChecks) {
    const std::vector<uint8_t> plain = {'P', 'N', 'G', '!', 1, 0, 0, 0};
    EXPECT_EQ(VelaLzss::GetDecodedSize(plain.data(), 8), VelaLzss::kNotWrapped);
    const std::vector<uint8_t> shortHeader = {'L', 'Z', 'S', 'S', 1, 0};
    // Four magic bytes are enough for IsWrapped, but the size field is incomplete, so
    // GetDecodedSize reports kNotWrapped and Decode refuses.
    EXPECT_TRUE(VelaLzss::IsWrapped(shortHeader.data(), 6));
    EXPECT_EQ(VelaLzss::GetDecodedSize(shortHeader.data(), 6), VelaLzss::kNotWrapped);
    EXPECT_FALSE(VelaLzss::IsWrapped(shortHeader.data(), 3));
    uint8_t out[4];
    EXPECT_FALSE(VelaLzss::Decode(shortHeader.data(), 6, out));
    EXPECT_EQ(VelaLzss::GetDecodedSize(Wrapped(0x01020304, {}).data(), 8), 0x01020304u);
}

TEST(VelaLzss, EncoderRoundTrips) {
    // A fixed seed keeps the random inputs the same on every run.
    std::mt19937 rng(7);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> inputs;
    inputs.push_back({"empty", {}});
    inputs.push_back({"one byte", {42}});
    inputs.push_back({"zeros across the ring", std::vector<uint8_t>(10000, 0)});
    std::vector<uint8_t> random(20000);
    for (auto& b : random) b = static_cast<uint8_t>(rng());
    inputs.push_back({"random", random});
    // A block repeated at exactly the ring's length and just beyond it.
    std::vector<uint8_t> far(4096 + 64);
    // 64 random bytes at offset 0 and again at 4096, with zeros between.
    for (size_t i = 0; i < 64; ++i) far[i] = far[4096 + i] = static_cast<uint8_t>(rng());
    inputs.push_back({"repeat a ring apart", far});
    std::string text;
    for (int i = 0; i < 500; ++i) text += "stage " + std::to_string(i % 37) + " root\n";
    inputs.push_back({"text", std::vector<uint8_t>(text.begin(), text.end())});
    for (const auto& [what, data] : inputs) {
        const auto wrapped = pack::LzssEncoder::Wrap(data.data(), data.size());
        std::vector<uint8_t> out;
        ASSERT_TRUE(DecodeExact(wrapped, &out)) << what;
        EXPECT_EQ(out, data) << what;
        // The decoded size must stay within what MaxDecodedSize allows for the payload after the
        // header.
        EXPECT_LE(VelaLzss::GetDecodedSize(wrapped.data(), static_cast<uint32_t>(wrapped.size())),
                  VelaLzss::MaxDecodedSize(static_cast<uint32_t>(wrapped.size() - VelaLzss::kHeaderSize)))
            << what;
    }
    // Repetitive input actually shrinks.
    const auto zeros = pack::LzssEncoder::Encode(inputs[2].second.data(), inputs[2].second.size());
    EXPECT_LT(zeros.size(), 1500u);
}

}  // namespace
