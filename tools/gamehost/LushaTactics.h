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

// The late-fight player's settings for her whole fight: the great staff kept (she finds it by the door,
// and Falilina hands her its orb in the second half), shots swept away with it and dodged at a run, a
// full jump's length looked ahead with the jumps played out as high as the held button takes her, no
// swing from a jump but at a crystal. One setup for every caller, so that the fight won in the boss
// tests is the one the route walker plays.
void SetUp(LateFightPlayer& keys);

// This frame's aim against her (the hearts and the great staff lying about taken first), with the
// settings that follow her phase set on `keys` and the places her beams will hurt foreseen on it.
LateFightPlayer::Aim Steer(const Boss_Lusha& boss, LateFightPlayer& keys);

}  // namespace gamehost::lusha
