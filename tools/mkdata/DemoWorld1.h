// World 1, the first meadows up to the sheep's tower: its stages as the world map lays them out, and what
// its own plan places in them beyond what every stage gets (DemoWorld, AreaData).
#pragma once

#include <vector>

#include "tools/mkdata/DemoWorld.h"

namespace mkdata {

std::vector<DemoStage> WorldOneStages();

}  // namespace mkdata
