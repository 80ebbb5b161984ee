// Decodes a whole Ogg Vorbis stream from memory into 16-bit PCM with libvorbisfile: the reference a
// test compares a player's output with.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/audio/Pcm.h"

namespace audiogen {

// False when the bytes are no Ogg Vorbis stream.
bool DecodeOggVorbis(const std::vector<uint8_t>& bytes, Pcm* out);

}  // namespace audiogen
