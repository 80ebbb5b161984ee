// World 8, the dream beyond: its stages as the world map lays them out, and what its own plan places in them
// beyond what every stage gets (DemoWorld, AreaData).
#pragma once

#include <vector>

#include "tools/mkdata/DemoWorld.h"

namespace mkdata {

std::vector<DemoStage> WorldEightStages();

}  // namespace mkdata
