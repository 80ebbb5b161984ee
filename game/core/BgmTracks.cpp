/*
 * Holds the fixed table that maps a track id to its music file and loop region, and looks ids up
 * in it. The array index is the track id, so the 52 entries must stay in id order and match
 * kBgmTrackCount. A null file marks an id with no music. start and length are in sample frames for
 * kSamples and in seconds for kSeconds, and both stay 0 for kNone.
 */
#include "game/core/BgmTracks.h"

namespace {

using Loop = BgmTrack::Loop;

// Index = track id.
const BgmTrack kTracks[kBgmTrackCount] = {
    /* 0 */ {nullptr, Loop::kNone, 0, 0},
    /* 1 */ {"BGM/w1.ogg", Loop::kSamples, 2366464, 2304000},
    /* 2 */ {"BGM/w2.ogg", Loop::kNone, 0, 0},
    /* 3 */ {"BGM/w3.ogg", Loop::kSamples, 0, 3628996},
    /* 4 */ {"BGM/w4.ogg", Loop::kSamples, 320, 3175072},
    /* 5 */ {"BGM/w5.ogg", Loop::kNone, 0, 0},
    /* 6 */ {"BGM/w6.ogg", Loop::kSamples, 4452976, 7007336},
    /* 7 */ {"BGM/w7.ogg", Loop::kNone, 0, 0},
    /* 8 */ {"BGM/wselect.ogg", Loop::kNone, 0, 0},
    /* 9 */ {"BGM/title.ogg", Loop::kSamples, 192, 5291712},
    /* 10 */ {"BGM/boss_asuka.ogg", Loop::kSamples, 3653712, 3292800},
    /* 11 */ {"BGM/boss_tubaki.ogg", Loop::kSamples, 168, 3951384},
    /* 12 */ {nullptr, Loop::kNone, 0, 0},
    /* 13 */ {"BGM/boss_yamihina.ogg", Loop::kSamples, 3439640, 6475756},
    /* 14 */ {"BGM/boss05.ogg", Loop::kNone, 0, 0},
    /* 15 */ {"BGM/boss_lusha02.ogg", Loop::kNone, 0, 0},
    /* 16 */ {nullptr, Loop::kNone, 0, 0},
    /* 17 */ {nullptr, Loop::kNone, 0, 0},
    /* 18 */ {nullptr, Loop::kNone, 0, 0},
    /* 19 */ {nullptr, Loop::kNone, 0, 0},
    /* 20 */ {"BGM/title.ogg", Loop::kSamples, 192, 5291712},
    /* 21 */ {"BGM/stageselect.ogg", Loop::kSamples, 0, 3175712},
    /* 22 */ {"BGM/stageclear.ogg", Loop::kSamples, 233896, 3386880},
    /* 23 */ {"BGM/shop.ogg", Loop::kSamples, 160, 3529052},
    /* 24 */ {"BGM/normalend.ogg", Loop::kNone, 0, 0},
    /* 25 */ {"BGM/ex_ending.ogg", Loop::kNone, 0, 0},
    /* 26 */ {nullptr, Loop::kNone, 0, 0},
    /* 27 */ {nullptr, Loop::kNone, 0, 0},
    /* 28 */ {nullptr, Loop::kNone, 0, 0},
    /* 29 */ {nullptr, Loop::kNone, 0, 0},
    /* 30 */ {nullptr, Loop::kNone, 0, 0},
    /* 31 */ {nullptr, Loop::kNone, 0, 0},
    /* 32 */ {nullptr, Loop::kNone, 0, 0},
    /* 33 */ {nullptr, Loop::kNone, 0, 0},
    /* 34 */ {nullptr, Loop::kNone, 0, 0},
    /* 35 */ {"BGM/iseki.ogg", Loop::kNone, 0, 0},
    /* 36 */ {"BGM/climaxstage.ogg", Loop::kSamples, 2533540, 2879904},
    /* 37 */ {"BGM/moontower.ogg", Loop::kSamples, 406528, 8082464},
    /* 38 */ {"BGM/tukiyoinomizuumi.ogg", Loop::kNone, 0, 0},
    /* 39 */ {"BGM/stage_underground.ogg", Loop::kNone, 0, 0},
    /* 40 */ {"BGM/stage_athretic_long.ogg", Loop::kNone, 0, 0},
    /* 41 */ {"BGM/moontower_another.ogg", Loop::kNone, 0, 0},
    /* 42 */ {"BGM/w8.ogg", Loop::kNone, 0, 0},
    /* 43 */ {"BGM/hs_st1.ogg", Loop::kSeconds, 24.661, 152.796},
    /* 44 */ {"BGM/hs_chat.ogg", Loop::kSeconds, 7.279, 77.867},
    /* 45 */ {nullptr, Loop::kNone, 0, 0},
    /* 46 */ {nullptr, Loop::kNone, 0, 0},
    /* 47 */ {nullptr, Loop::kNone, 0, 0},
    /* 48 */ {nullptr, Loop::kNone, 0, 0},
    /* 49 */ {nullptr, Loop::kNone, 0, 0},
    /* 50 */ {"BGM/muteki.ogg", Loop::kNone, 0, 0},
    /* 51 */ {"BGM/staffroll.ogg", Loop::kNone, 0, 0},
};

}  // namespace

// Index 0 and the gaps (12, 16-19, 26-34, 45-49) hold null files, so they return null just as
// out-of-range ids do.
const BgmTrack* FindBgmTrack(int32_t id) {
    // The range test must come first: kTracks[id] with id 52 or -1 would read past the array. For
    // example, id 11 passes both tests and returns the entry for "BGM/boss_tubaki.ogg" with sample
    // loop 168 and 3951384, while id 52 returns null before any index is taken.
    if (id < 0 || id >= kBgmTrackCount || kTracks[id].file == nullptr) return nullptr;
    return &kTracks[id];
}
