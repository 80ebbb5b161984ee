// WAV files as the sound module reads them: a RIFF "WAVE" file held in memory, walked chunk by chunk
// for its "fmt " record and its "data" samples. Pure parsing over a byte buffer, so damaged files can
// be tried on it alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sound/SoundInterface.h"

namespace VelaWave {

struct Wave {
    plat::sound::WaveFormat format;  // the "fmt " record's PCM fields
    const uint8_t* data = nullptr;   // the samples, inside the parsed bytes
    uint32_t dataSize = 0;           // the declared size, clamped to the bytes present
};

// Fills `out` from the file bytes. False for a file that is not RIFF "WAVE", has no complete
// "fmt " record before its "data", a format tag other than PCM (1), or no sample bytes. Chunks of
// other kinds are skipped; the walk never reads past `size`.
bool Parse(const void* bytes, size_t size, Wave* out);

}  // namespace VelaWave
