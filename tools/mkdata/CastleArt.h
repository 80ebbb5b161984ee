// The castle's, the lake angels' and the sheep's pictures: every cell their drawing reads, painted
// over the sheets they read, so a person can tell them apart on the screen.
//
//   - "img/shiroenemy.png": the ghost rabbit both ways, the maid's walk and rest in both dresses, the
//     wall hand reaching and grabbing, the chain ladder, the chandelier.
//   - "img/mizuumienemy.png": the five angel rabbits (the black and red also in their attacking
//     pose) and the four angel girls, both ways.
//   - "img/enemy_panic.png": the sheep butler's poses (standing, walking, rising, falling, knocked out).
//   - "img/commonobj.png": the sheep pen. "img/commonenemy01.png": the conveyor belts' three pieces
//     running either way, the big prairie dog, the rabbit at tea. "img/usagi.png" and
//     "img/addeffect.png": the electric rabbit ball and its sparks.
//   - "img/mapchip/comon_mapchip.png": the ladder.
#pragma once

#include <string_view>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// Paints the castle cells that lie on the sheet named `file`; a sheet without any is left alone.
void PaintCastleCells(Picture& sheet, std::string_view file);

// The sheets PaintCastleCells paints on that no other family paints.
inline constexpr std::string_view kCastleOwnSheets[] = {"img/mizuumienemy.png", "img/enemy_panic.png"};

}  // namespace mkdata
