// Fixtures of the music tests (their folders are TempFolders): Ogg files made from known PCM, PACK
// archives, and the reference decode a player's output is compared with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/audio/Pcm.h"

namespace musictest {

// An encoded Ogg file and its reference decode.
struct OggClip {
    std::vector<uint8_t> bytes;
    audiogen::Pcm decoded;
    uint32_t BlockAlign() const { return static_cast<uint32_t>(decoded.channels) * 2; }
    // Decoded bytes as little-endian 16-bit PCM, as the player delivers them.
    std::vector<uint8_t> DecodedBytes() const;
};

// A sweep of `frames` frames encoded; the same arguments give the same clip (kept for the process).
const OggClip& Clip(int channels, int rate, size_t frames, uint32_t seed = 1);

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A PACK archive: the 8-byte head, 80-byte entries (name, CRC-less key 0, offset, size), the members.
struct PackMember {
    std::string name;
    std::vector<uint8_t> data;
};
std::vector<uint8_t> MakePack(const std::vector<PackMember>& members);

}  // namespace musictest
