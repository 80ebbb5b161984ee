// The sounds family: every sound effect ("SE/*.wav") and voice ("voice/*.wav") the game loads, as
// short synthesized PCM WAV files (22,050 Hz, 16-bit, mono) that tell apart by ear: effects are
// tone sweeps, chimes, blips and noise bursts, voices are sung vowel syllables with their own pitch.
// The files are the game's sound tables (game/core/GameResourceFiles.h) and the voices the bosses
// load into their own entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"

namespace mkdata {

constexpr int kSoundRate = 22050;

// Every file of the family, sorted, without repeats.
std::vector<std::string> SoundFiles();

// The WAV file of a name (same name, same bytes).
std::vector<uint8_t> MakeSound(const std::string& name);

bool BuildSounds(DataTree& tree, std::string* error);

}  // namespace mkdata
