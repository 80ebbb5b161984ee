// Builds WAV file bytes chunk by chunk, well-formed or deliberately damaged, for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class WavBuilder {
  public:
    // A "fmt " chunk of 16 bytes (18 with `extraSize`, the WAVEFORMATEX size word).
    WavBuilder& Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, bool extraSize = false);
    // A "data" chunk; `declared` overrides the size written in its header.
    WavBuilder& Data(const std::vector<uint8_t>& samples, int64_t declared = -1);
    // Any chunk, its size field taken from the bytes unless `declared` says otherwise.
    WavBuilder& Chunk(const std::string& id, const std::vector<uint8_t>& body, int64_t declared = -1);
    // The RIFF "WAVE" file.
    std::vector<uint8_t> Bytes() const;

  private:
    std::vector<uint8_t> chunks_;
};

// A whole PCM WAV of 16-bit samples (interleaved when stereo).
std::vector<uint8_t> Wav16(uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples);

}  // namespace testsupport
