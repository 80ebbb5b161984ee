#include "game/core/EvaluateAchievements.h"

// The tests over the game data arrive with the achievements screen; until then a save raises nothing.
void EvaluateAchievements() {}
