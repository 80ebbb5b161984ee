// The pictures of the objects that move the heroine through the game, painted over the sheets they
// read:
//
//   - "img/mapchip/comon_mapchip.png": the area door in its two looks (a wooden door, a red door with a
//     round window), the shop entrance (a door under a striped awning with a coin) and the eight world
//     doors of the world-select stage, each in its world's colour with the world's number on a plaque.
//   - "img/commonobj.png": the goal's pole with its flag and the secret goal's with a moon pennant, the
//     checkpoint sign resting and in the five frames of its turn to the lit side, and the moon shard in
//     the eighteen frames of its spin.
//   - "img/frontobj.png": the goal's gate (an arch with a GOAL banner) and the secret goal's (a violet
//     arch with a moon), open in the middle so the heroine shows through.
//
// Every other cell of those sheets is left as it is.
#pragma once

#include <string_view>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// Paints the cells of those objects that lie on the sheet named `file`; other sheets are left alone.
void PaintPassageCells(Picture& sheet, std::string_view file);

// The files PaintPassageCells paints on.
inline constexpr std::string_view kPassageSheets[] = {"img/mapchip/comon_mapchip.png", "img/commonobj.png",
                                                      "img/frontobj.png"};

// The colour of world 1-8, shared by its world door and its world picture.
uint32_t WorldColour(int world);

}  // namespace mkdata
