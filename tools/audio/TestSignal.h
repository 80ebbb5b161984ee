// Deterministic signals whose frames are all told apart: a rising sweep with a little seeded noise,
// so a stream that resumes a single frame off shows in a sample comparison.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/audio/Pcm.h"

namespace audiogen {

// `frames` frames of a sweep from 110 Hz up by one octave every `octaveSeconds`, amplitude about a
// third of full scale; channels differ by a phase offset. Same arguments, same samples.
Pcm MakeSweep(int channels, int rate, size_t frames, uint32_t seed = 1, double octaveSeconds = 4.0);

}  // namespace audiogen
