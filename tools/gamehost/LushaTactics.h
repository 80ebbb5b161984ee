// What a player at the keys reads off Lusha: her beams across the arena and the pillars hanging from
// the view hurt at a known height or column in known frames of their lives; the chains of her chained
// aim leave still shots along a line at a known pace; in her counter stance a blow brings her counter;
// the black rabbits she summons are struck from the arena's ledges, and so is she when she floats
// high over the floor.
#pragma once

#include <vector>

#include "tools/gamehost/LateFightPlayer.h"

class Boss_Lusha;

namespace gamehost::lusha {

// This frame's aim against her, with the places the beams will hurt put into `places`.
void Aim(const Boss_Lusha& boss, LateFightPlayer::Aim* aim, std::vector<LateFightPlayer::Foreseen>* places);

// Whether this aim is at one of her crystals, struck from a jump.
bool BreaksCrystal(const LateFightPlayer::Aim& aim);

}  // namespace gamehost::lusha
