// What a player at the keys reads off Lusha: her phase, pattern and frame tell when the beams across
// the arena will hurt and at which height, when she stands in her counter stance (a blow then brings
// her counter), and where she holds still in her last phase, high over the middle of the arena at the
// top of its ladder of ledges.
#pragma once

#include <vector>

#include "tools/gamehost/LateFightPlayer.h"

class Boss_Lusha;

namespace gamehost::lusha {

// This frame's aim against her, with the places the beams will hurt put into `places`.
void Aim(const Boss_Lusha& boss, LateFightPlayer::Aim* aim, std::vector<LateFightPlayer::Foreseen>* places);

}  // namespace gamehost::lusha
