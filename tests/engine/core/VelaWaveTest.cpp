// Reading WAV bytes: the variants the game's files come in, and damaged files refused without
// reading past their end.
#include <gtest/gtest.h>

#include "engine/core/VelaWave.h"
#include "tests/support/WavBuilder.h"

using testsupport::WavBuilder;

namespace {

const std::vector<uint8_t> kSamples = {1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

// Each layout is parsed, then its format fields are checked against the case's expected values and
// its data is compared with kSamples.
TEST(VelaWave, ReadsTheFormatAndSamplesOfEveryLayout) {
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        uint16_t channels, bits;
        uint32_t rate;
    } cases[] = {
        {"16-bit stereo", WavBuilder().Fmt(1, 2, 44100, 16).Data(kSamples).Bytes(), 2, 16, 44100},
        {"8-bit mono", WavBuilder().Fmt(1, 1, 11025, 8).Data(kSamples).Bytes(), 1, 8, 11025},
        {"format with its size word", WavBuilder().Fmt(1, 1, 22050, 16, true).Data(kSamples).Bytes(), 1, 16,
         22050},
        {"chunks before and between",
         WavBuilder()
             .Chunk("LIST", {'I', 'N', 'F', 'O', 0, 0})
             .Fmt(1, 2, 48000, 16)
             .Chunk("fact", {0, 1, 0, 0})
             .Data(kSamples)
             .Bytes(),
         2, 16, 48000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VelaWave::Wave w;
        // ASSERT stops at the first case that fails to parse, so the data checks below never read
        // from an unset Wave.
        ASSERT_TRUE(VelaWave::Parse(c.file.data(), c.file.size(), &w));
        EXPECT_EQ(w.format.formatTag, 1);
        EXPECT_EQ(w.format.channels, c.channels);
        EXPECT_EQ(w.format.bitsPerSample, c.bits);
        EXPECT_EQ(w.format.samplesPerSec, c.rate);
        // The block size comes from the other fields. For example, 16-bit stereo gives 2 * 16 / 8
        // = 4 bytes, and 8-bit mono gives 1.
        EXPECT_EQ(w.format.blockAlign, c.channels * c.bits / 8);
        ASSERT_EQ(w.dataSize, kSamples.size());
        // w.data points into c.file rather than into a copy, so this reads the caller's bytes
        // directly.
        EXPECT_EQ(std::vector<uint8_t>(w.data, w.data + w.dataSize), kSamples);
        // The samples are read in place, at the end of this file.
        EXPECT_EQ(w.data + w.dataSize, c.file.data() + c.file.size());
    }
}

// The data header claims 1,000,000 bytes but only eight follow. Parse still succeeds and reports
// the eight bytes that are actually present.
TEST(VelaWave, ADataSizeBeyondTheFileIsClampedToTheBytesPresent) {
    const std::vector<uint8_t> file = WavBuilder().Fmt(1, 1, 44100, 16).Data(kSamples, 1000000).Bytes();
    VelaWave::Wave w;
    ASSERT_TRUE(VelaWave::Parse(file.data(), file.size(), &w));
    EXPECT_EQ(w.dataSize, kSamples.size());
}

TEST(VelaWave, DamagedOrUnsupportedFilesAreRefused) {
    // Byte 0 begins the RIFF tag, so overwriting it breaks the tag.
    std::vector<uint8_t> notRiff = WavBuilder().Fmt(1, 1, 44100, 16).Data(kSamples).Bytes();
    notRiff[0] = 'X';
    // Byte 8 is the first byte of the form type. It follows the 4-byte RIFF tag and the 4-byte
    // size.
    std::vector<uint8_t> notWave = WavBuilder().Fmt(1, 1, 44100, 16).Data(kSamples).Bytes();
    notWave[8] = 'X';
    // This is the source for the truncated cases. The first 12 bytes hold only the RIFF header.
    // Cutting at 16 ends right after the first chunk's id, and cutting at 30 ends inside the fmt
    // chunk.
    const std::vector<uint8_t> whole = WavBuilder().Fmt(1, 1, 44100, 16).Data(kSamples).Bytes();
    const struct {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"header only", std::vector<uint8_t>(whole.begin(), whole.begin() + 12)},
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"no fmt", WavBuilder().Data(kSamples).Bytes()},
        {"data before fmt", WavBuilder().Data(kSamples).Fmt(1, 1, 44100, 16).Bytes()},
        {"float samples", WavBuilder().Fmt(3, 1, 44100, 32).Data(kSamples).Bytes()},
        {"extensible format", WavBuilder().Fmt(0xFFFE, 2, 44100, 16).Data(kSamples).Bytes()},
        {"fmt too short", WavBuilder().Chunk("fmt ", {1, 0, 1, 0, 0x44, 0xAC, 0, 0}).Data(kSamples).Bytes()},
        {"fmt cut by the end", std::vector<uint8_t>(whole.begin(), whole.begin() + 30)},
        {"no data", WavBuilder().Fmt(1, 1, 44100, 16).Bytes()},
        {"empty data", WavBuilder().Fmt(1, 1, 44100, 16).Data({}).Bytes()},
        {"data header without bytes", WavBuilder().Fmt(1, 1, 44100, 16).Data({}, 64).Bytes()},
        {"chunk running past the end",
         WavBuilder().Fmt(1, 1, 44100, 16).Chunk("LIST", {0, 0}, 0xFFFFFFF0).Data(kSamples).Bytes()},
        {"header cut inside a chunk header", std::vector<uint8_t>(whole.begin(), whole.begin() + 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VelaWave::Wave w;
        // An exact-size heap copy, so a read past the end is caught by the address sanitizer.
        std::vector<uint8_t> bytes(c.file);
        // An empty vector is passed as nullptr with size 0, so the empty case also checks that
        // Parse handles a null pointer.
        EXPECT_FALSE(VelaWave::Parse(bytes.empty() ? nullptr : bytes.data(), bytes.size(), &w));
    }
    // A well-formed file is still refused when there is no Wave to fill.
    EXPECT_FALSE(VelaWave::Parse(whole.data(), whole.size(), nullptr));
}
