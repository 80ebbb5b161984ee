// The world-select stage: stage 9 of every world (the map's world-select node enters it), one hall with a
// door to each of the eight worlds, which opens once the game has opened that world.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/mkdata/DemoWorld.h"

namespace mkdata {

// The column of the door to world w (1-8), on the hall's floor.
constexpr int32_t WorldDoorColumn(int32_t w) { return 6 + 4 * (w - 1); }
constexpr int32_t kWorldSelectWidth = 44;

std::vector<DemoStage> WorldSelectStages();

}  // namespace mkdata
