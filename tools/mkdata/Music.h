// The music family: every file of the game's BGM track table ("BGM/*.ogg") as Ogg Vorbis at
// 44,100 Hz, each long enough for the loop region the game gives it (plus a little), so the stream
// wraps at its loop end as it would with the real music.
#pragma once

#include <cstddef>
#include <string>

#include "tools/mkdata/DataTree.h"

namespace mkdata {

constexpr int kMusicRate = 44100;

// Frames a track file must hold: the end of the longest loop region given to it, plus two seconds;
// twenty seconds for a file whose tracks give none. 0 for a name no track uses.
size_t MusicFrames(const std::string& file);

bool BuildMusic(DataTree& tree, std::string* error);

}  // namespace mkdata
