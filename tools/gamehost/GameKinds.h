// Kinds of the game's objects that the players tell apart as a group of classes, read from those
// classes' own records (kFacts) rather than written again as a run of numbers.
#pragma once

#include <cstdint>

namespace gamehost {

// A mid-boss: a hall's guard, one the chase after Hina brings in, one a talk brings in. They hurt by
// their own box, and the walker hands their halls to the fight players.
bool IsMidBoss(int32_t kind);

}  // namespace gamehost
