// The states of the achievements, kept across all save slots in the global save file.
#pragma once

#include <cstdint>

constexpr int32_t kAchievementCount = 70;  // entries 0-47 are used; the rest are kept as they are

// 0 secret, 1 hint shown, 2 achieved; a state only rises.
constexpr int32_t kAchievementSecret = 0;
constexpr int32_t kAchievementHint = 1;
constexpr int32_t kAchievementAchieved = 2;

extern int32_t achievementStates[kAchievementCount];
