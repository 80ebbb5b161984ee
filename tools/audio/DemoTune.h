// A short repeating tune for demo music: plucked notes of a pentatonic scale with rests between
// them, its key and figure chosen by a seed, so each track sounds its own and where it loops can be
// heard. Mostly near-silent between notes, which keeps long tracks quick to encode and small.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/audio/Pcm.h"

namespace audiogen {

// Mono, `frames` frames at `rate`. Same arguments, same samples.
Pcm MakeDemoTune(int rate, size_t frames, uint32_t seed);

}  // namespace audiogen
