// The world-scenery family: the pictures the areas of worlds 2 to 8, the bosses' halls, the staff roll
// and the world-select hall are drawn with — the back, middle and front layers of their background sets
// ("img/bg/2_1_b.png" ... "img/bg/9_2_f.png") and their chip sheets ("img/mapchip/chipset_02.png" ...).
//
// Each world has a palette and a motif of its own over a sky of a few flat bands (so the files stay
// small palette PNGs): the starry hills' stars, the desert's dunes and sun, the snow forest's pines and
// flakes, the lake's water and reeds, the castle's towers, the moon's craters with the earth in the sky,
// the extra world's floating bubbles; the chip sheets are each world's own ground (GroundArt.h).
#pragma once

#include <string>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

bool BuildWorldScenery(DataTree& tree, std::string* error);

enum class SceneryMotif { kStars, kDunes, kSnow, kLake, kCastle, kMoon, kDream, kHall };

Picture SceneryBackLayer(SceneryMotif motif, uint32_t width, uint32_t height);
// The middle and front layers: transparent but for silhouettes along the bottom (nearer and darker for
// the front).
Picture SceneryOverLayer(SceneryMotif motif, uint32_t width, uint32_t height, bool front);

}  // namespace mkdata
