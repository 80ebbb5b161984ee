// A boss's attack patterns by name. While a phase runs, the boss's pattern field counts that phase's
// patterns from 1 (0 is the phase's idle pattern, in which it chooses the next); a boss lists each
// phase's moves in pattern order, and both its pattern switch and whoever watches the fight by its
// state (the test tools' players) read that one list.
#pragma once

#include <cstdint>

// The move of `pattern` in `phase` (1..Phases) of `moves`; `none` outside them.
template <class Move, int32_t Phases, int32_t Patterns>
constexpr Move MoveIn(const Move (&moves)[Phases][Patterns], int32_t phase, int32_t pattern, Move none) {
    if (phase < 1 || phase > Phases || pattern < 0 || pattern >= Patterns) return none;
    return moves[phase - 1][pattern];
}
