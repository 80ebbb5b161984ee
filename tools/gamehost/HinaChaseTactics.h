// How a player at the keys wins the chase after Hina: the hearts and the thunder's orb lying before
// her are taken first, then each mid-boss met on the way is struck with the thunder's bolt, cast from
// beside it; the growing cactus, which sweeps the whole stopped view, is crossed while it is short
// once she has no room left to back off; between the mid-bosses she keeps up with the view as it
// scrolls. One setup for every caller, so that the fight won in the boss tests is the one the route
// walker plays.
#pragma once

#include "tools/gamehost/LateFightPlayer.h"

namespace gamehost::hinachase {

// The late-fight player's settings for the chase (the thunder kept, runs at full pace, plans weighed
// by the places they pass as well).
void SetUp(LateFightPlayer& keys);

// This frame's aim in the chase.
LateFightPlayer::Aim Aim();

}  // namespace gamehost::hinachase
