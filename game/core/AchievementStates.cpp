/*
 * Defines the shared achievement state table; every entry starts secret (0).
 */
#include "game/core/AchievementStates.h"

int32_t achievementStates[kAchievementCount] = {};
