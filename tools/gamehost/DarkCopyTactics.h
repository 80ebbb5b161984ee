// What a player at the keys reads off Falilina's dark copies: each copy's phase and frame tell when it
// next lets out something that hurts close by (shots born at its centre, the dash, the spiral), and
// the dark Tubaki's drill phase lays its drills in pairs spreading from it at a known pace, so where
// they will stand is known before they appear. The late-fight player is told to strike a copy only
// while it stays quiet for longer than a swing holds her, to keep away from the others meanwhile, and
// where the drills are coming.
#pragma once

#include <vector>

#include "tools/gamehost/LateFightPlayer.h"

class cEnemyObjectBase;

namespace gamehost::darkcopies {

// Frames until copy `c` next does something that hurts near it; 0 while it does.
int HotIn(const cEnemyObjectBase& c);

// The drills that the dark Tubaki `c` is about to lay within `horizon` frames, as places that will
// hurt her.
std::vector<LateFightPlayer::Foreseen> Drills(const cEnemyObjectBase& c, int horizon);

// This frame's aim against the copies left in the stage (kinds `first` to `last`), with the drills to
// foresee put into `places`; false when none is left.
bool Aim(int first, int last, LateFightPlayer::Aim* aim, std::vector<LateFightPlayer::Foreseen>* places);

// Falilina's arena as one setup for every caller, so that the fight won in her arena's test is the one
// the route walker plays: the great staff kept (its swing sweeps away the shots that come at her), runs
// that stop short weighed too.
void SetUp(LateFightPlayer& keys);

// This frame's aim in Falilina's arena: the hearts (while she lacks any) and the great staff by the door
// first, then the copies as `Aim` strikes them, their drills foreseen by `keys`.
LateFightPlayer::Aim FalilinaAim(LateFightPlayer& keys);

}  // namespace gamehost::darkcopies
