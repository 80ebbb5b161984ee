// The BGM track table: a track id from 0 to 51 names a music file under "BGM/" and, for some
// tracks, the loop region the player is given (in sample frames or in seconds). Plain data, so the
// demo data builder makes the files from the same table the game plays them by.
#pragma once

#include <cstdint>

struct BgmTrack {
    enum class Loop { kNone, kSamples, kSeconds };
    const char* file;  // null: no file, silence
    Loop loop;
    double start;   // sample frames or seconds
    double length;  // sample frames or seconds
};

constexpr int32_t kBgmTrackCount = 52;

// The table entry of a track id, or null for an id without a file (0, the gaps, beyond 51, below 0).
const BgmTrack* FindBgmTrack(int32_t id);
