// What the late fights' players go for between blows: a heart while she lacks some, or the orb of the
// magic the fight is won with while she does not hold it. Each fight's tactics tell which orb, and
// whether what lies outside the view counts.
#pragma once

#include <cstdint>

#include "game/core/MagicCasts.h"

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

// The halls fought with the thunder (the chase after Hina, the dark Hina): a heart or the thunder's
// orb in the view, as the view moves on past what it leaves behind.
constexpr ArenaItems kThunderItems{.magic = magic::kThunder, .inViewOnly = true};
// The fights won with the great staff (Lusha, Falilina's copies): a heart or the great staff's orb
// anywhere in the arena, while she holds it in neither hand.
constexpr ArenaItems kGreatStaffItems{.magic = magic::kGreatSwing, .stockCounts = true};

// The thunder's bolt falls this far before her, and its cast holds her this many frames.
constexpr float kThunderBoltAhead = 120.0f;
constexpr int kThunderBoltHold = 13;

}  // namespace gamehost
