// What the late fights' players go for between blows: a heart while she lacks some, or the orb of the
// magic the fight is won with while she does not hold it. Each fight's tactics tell which orb, and
// whether what lies outside the view counts.
#pragma once

#include <cstdint>

namespace gamehost {

struct ArenaItems {
    // The magic whose orb is worth taking.
    int32_t magic = 0;
    // Only items inside the view are gone for (in a hall that scrolls, one behind the view is lost).
    bool inViewOnly = false;
    // The magic held in stock counts as held.
    bool stockCounts = false;

    // Hearts are worth going for only while she lacks some.
    static constexpr int32_t kFullLife = 3;

    // Where the heart or the orb to go for lies (a heart first), or false when there is none.
    bool ToTake(float* x) const;
};

// The thunder's bolt falls this far before her, and its cast holds her this many frames.
constexpr float kThunderBoltAhead = 120.0f;
constexpr int kThunderBoltHold = 13;

}  // namespace gamehost
