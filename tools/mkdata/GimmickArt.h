// The gimmicks' pictures: every cell the lifts, rails, switches, blocks, springs and spikes draw,
// painted over the sheets they read, so a person can tell them apart on the screen.
//
//   - "img/mapchip/comon_mapchip.png": the rock block (the solid chip it shares), the crumbling block
//     intact and in its six crumbling frames, the appear and hidden blocks, the ground-strike block,
//     the rail pieces with their corners and the four rail starts with arrows.
//   - "img/commonobj.png": the four lifts, the carried block, the three switches with their glows, the
//     springs resting and bouncing, ordinary and deadly spikes in four directions, the found
//     invisible block.
//   - "img/commonobj.png" also: the burner out and burning, the spawner facing either way.
//   - "img/commonenemy01.png": the three pictures of the ivy and the sword obstacle, the wall spike's
//     strip, the spike balls by strength.
//   - "img/frontobj.png": the quicksand's frames; "img/shiroenemy.png": the thrown armour.
#pragma once

#include <string_view>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// Paints the gimmick cells that lie on the sheet named `file`; a sheet without any is left alone.
void PaintGimmickCells(Picture& sheet, std::string_view file);

// The files PaintGimmickCells paints on.
inline constexpr std::string_view kGimmickSheets[] = {"img/mapchip/comon_mapchip.png", "img/commonobj.png",
                                                      "img/commonenemy01.png", "img/frontobj.png",
                                                      "img/shiroenemy.png"};

}  // namespace mkdata
