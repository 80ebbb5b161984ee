// The counters the save files keep and the game adds to (money, money spent, misses, game overs,
// retries, pick-ups, snacks, play time), with the most the game counts of each.
//
// A load holds each counter read from a save file to what the game itself can have written, from 0 to
// its most, and every count goes through CountUp. Before, the files bounded only what indexes an array
// or sets a volume: a count of 2147483647 from a damaged or edited file made the next coin, purchase,
// miss or pick-up a signed overflow (the money went negative and the shop refused her; the money spent
// wrapped and counted as "spent nothing").
#pragma once

#include <cstdint>
#include <limits>

namespace SaveCounters {

constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();  // misses, game overs, money spent, ...
constexpr int32_t kMaxMoney = 9999;                                 // coins past it are lost
constexpr int32_t kMaxMagicPickups = 1000;                          // per magic id
constexpr int32_t kSnackCountCap = 5000;  // a snack bought is counted while the count is at most this
constexpr int32_t kMaxSnackCount = kSnackCountCap + 1;
// Play time stops at cGameData::kPlayTimeCap.

// `value` + `n`, held to at most `most`; the sum is formed without overflowing.
constexpr int32_t CountUp(int32_t value, int32_t n, int32_t most = kMaxCount) {
    const int64_t sum = int64_t{value} + n;
    if (sum > most) return most;
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace SaveCounters
