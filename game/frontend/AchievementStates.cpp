/*
 * The achievements' states by entry, all zero until written.
 */
#include "game/frontend/AchievementStates.h"

int32_t achievementStates[kAchievementCount] = {};
