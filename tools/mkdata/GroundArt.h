// The grounds of the worlds past the meadow: an area chip sheet per world, in the meadow sheet's cell
// layout (8 x 5 cells of 40, MapImages.h), each drawn as that world's own ground. The worldscenery
// family writes them:
//
//   - the starry hills (chipset_02): dark violet soil under glowing blue moss, with star crystals;
//   - the desert (chipset_03 and chipset_04): rippled sand over banded sandstone;
//   - the snow forest (chipset_05): a thick snow cap with icicles over frozen blue rock;
//   - the lake (chipset_06): a moss bank over wet cobbles;
//   - the castle (chipset_16): flagstones over grey brickwork;
//   - the moon (chipset_17): pale dust over grey rock pitted with craters;
//   - the dream (chipset_18): a cloud over layers of pastel cake with sprinkles;
//   - the world-select hall (chipset_19): a gilt edge over a marble checker.
//
// Cells: (0-2, 0) the ground's surface (the first rounded at its left end, the last at its right),
// (3, 0) and (4, 0) the slopes rising right and left, (1, 2) the ground's body, (2, 2) the wall
// closing a map's sides, (1, 1) and (1, 3) a decoration of the world that blocks nothing; the other
// cells solid blocks of the world's stone.
#pragma once

#include "tools/mkdata/Picture.h"
#include "tools/mkdata/WorldScenery.h"

namespace mkdata {

// 320 x 200.
Picture GroundChipSheet(SceneryMotif world);

}  // namespace mkdata
