/*
 * Assembles little-endian RIFF/WAVE bytes. Fmt, Data and Chunk each append a chunk header and body
 * to chunks_ in call order. Bytes then wraps them in the RIFF header. A negative `declared` writes
 * the body's real length; any other value is written as given, so tests can build files whose
 * headers disagree with their bytes.
 */
#include "tests/support/WavBuilder.h"

namespace testsupport {

namespace {

// Low byte first, as every RIFF field is little-endian.
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>((x >> (8 * i)) & 0xFF));
}

}  // namespace

WavBuilder& WavBuilder::Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, bool extraSize) {
    std::vector<uint8_t> body;
    // Bytes per sample frame, truncated: 2 channels of 16 bits give 4, so at 44100 Hz the byte
    // rate is 176400.
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    Put16(body, tag);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * block);
    Put16(body, block);
    Put16(body, bits);
    // The WAVEFORMATEX size word says no extra bytes follow.
    if (extraSize) Put16(body, 0);
    return Chunk("fmt ", body);
}

WavBuilder& WavBuilder::Data(const std::vector<uint8_t>& samples, int64_t declared) {
    return Chunk("data", samples, declared);
}

WavBuilder& WavBuilder::Chunk(const std::string& id, const std::vector<uint8_t>& body, int64_t declared) {
    // A shorter id is padded with spaces and a longer one cut to four characters.
    for (size_t i = 0; i < 4; ++i) chunks_.push_back(static_cast<uint8_t>(i < id.size() ? id[i] : ' '));
    // A declared value is only cast to 32 bits, so an explicit size beyond the body is kept as
    // written.
    Put32(chunks_, declared >= 0 ? static_cast<uint32_t>(declared) : static_cast<uint32_t>(body.size()));
    chunks_.insert(chunks_.end(), body.begin(), body.end());
    return *this;
}

std::vector<uint8_t> WavBuilder::Bytes() const {
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    // The RIFF size counts the 4-byte "WAVE" tag plus every chunk, but not the 8 bytes of "RIFF"
    // and this field.
    Put32(out, static_cast<uint32_t>(4 + chunks_.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), chunks_.begin(), chunks_.end());
    return out;
}

std::vector<uint8_t> Wav16(uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> data;
    // Each sample is stored as its two's-complement bits, little-endian.
    for (int16_t s : samples) Put16(data, static_cast<uint16_t>(s));
    return WavBuilder().Fmt(1, channels, rate, 16).Data(data).Bytes();
}

}  // namespace testsupport
