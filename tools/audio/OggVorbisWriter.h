// Encodes PCM as an Ogg Vorbis stream with libvorbisenc.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/audio/Pcm.h"

namespace audiogen {

// Variable bit rate at `quality` (-0.1 to 1.0). False for an empty format or a rate the encoder does
// not take.
bool EncodeOggVorbis(const Pcm& pcm, std::vector<uint8_t>* out, float quality = 0.2f);
// Encodes and writes the file; false when encoding or writing fails.
bool WriteOggVorbisFile(const std::string& path, const Pcm& pcm, float quality = 0.2f);

}  // namespace audiogen
