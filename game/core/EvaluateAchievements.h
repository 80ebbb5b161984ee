// Raises the achievements that follow from the game data; run at every slot save, between the slot
// file and the global file.
#pragma once

void EvaluateAchievements();
