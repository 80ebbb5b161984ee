// The desert and snow enemies' pictures: every cell their drawing reads, painted over the sheets'
// placeholders so a person can tell them apart on the screen.
//
//   - "img/sabakuenemy.png": the cactus arm in its four directions (a green column with its tip at
//     the sheet edge each direction reads from: up at the top, down at y 240, the sideways arms at
//     x 240), resting and in five flickering frames; the antlion's four frames; the sand monster's
//     eight (resting and spitting, either way); the desert bird's ten (five left, five right). The
//     snake's column (x 370) is the field enemies' art.
//   - "img/yukienemy.png": the snowman in its two looks (walking cells and the standing pose, either
//     way), the snow child in its two looks, the snow monster resting and attacking either way, the
//     icicle hanging and falling, and the snowball.
#pragma once

#include <string_view>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// Paints the desert or snow cells when `file` is one of their sheets; any other sheet is left alone.
void PaintDesertSnowCells(Picture& sheet, std::string_view file);

inline constexpr std::string_view kDesertSnowSheets[] = {"img/sabakuenemy.png", "img/yukienemy.png"};

}  // namespace mkdata
