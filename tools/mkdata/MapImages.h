// The map-images family: the pictures the demo world's areas are drawn with. The chip sheets
// "img/mapchip/chipset_01.png" (the area sheet of chipset 1 and of background sets 0, 10 and 11) and
// "img/mapchip/comon_mapchip.png" (the common sheet), and the back and front layers of the background
// sets 0, 10 and 11 ("img/bg/1_1_b.png", "1_1_f.png", "1_1_b1.png", ...).
//
// These replace the images family's generic placeholders for the same files, at the same sizes.
// Placeholder art that a person can read: chips are 40 x 40 cells on a grid, solid ones filled,
// slopes as triangles, platforms as a bar along the cell's top, icy chips pale blue, scenery chips on
// a transparent cell. The back layers are a sky with hills and numbered-looking posts every 256
// pixels (so parallax shows), the front layers transparent but for bushes along the bottom.
#pragma once

#include <string>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

bool BuildMapImages(DataTree& tree, std::string* error);

// The pictures, before encoding.
Picture AreaChipSheet();    // 320 x 200: 8 x 5 cells
Picture CommonChipSheet();  // 480 x 448: 12 x 7 cells of chips, framed cells below
// `variant` 0, 1, 2 for the sets 0, 10, 11; 2048 x 1024 each.
Picture BackLayer(int variant);
Picture FrontLayer(int variant);

}  // namespace mkdata
