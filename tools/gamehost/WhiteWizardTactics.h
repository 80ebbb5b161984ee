// How a player at the keys outlasts the white wizard of 7-3's hall: her rain of shots falls from over
// the view on random columns, and her row of fifteen leaves gaps between them; the staff barely
// scratches her, but the shot of the heroine's own kind that she lets fall on herself twice a cycle
// wears her down. So the heroine keeps clear of the rain, away from under the wizard (where that shot
// falls, and whose body hurts at a touch), until she falls.
#pragma once

#include "tools/gamehost/LateFightPlayer.h"

class cEnemyObjectBase;

namespace gamehost::whitewizard {

// The late-fight player's settings for her hall.
void SetUp(LateFightPlayer& keys);

// This frame's aim against the wizard `wizard`.
LateFightPlayer::Aim Aim(const cEnemyObjectBase& wizard);

}  // namespace gamehost::whitewizard
