// The field enemies' pictures, painted over the sheets they read:
//
//   - "img/commonenemy01.png": the broom hamster (plain and carrying its magic, both ways), the flying
//     dog flapping both ways and the golden dog that carries the light magic, the archer standing and
//     drawing her bow both ways, the ice block, the prairie dog's hole and its pop-out, the iron ball,
//     the ornamental sword plain and glowing, the diving bird and the big bird both ways, the dwarf
//     bobbing both ways, the boxing rabbit waiting, punching and walking both ways.
//   - "img/addeffect.png": the golden dog's glow, a soft round light.
//   - "img/sabakuenemy.png": the snake's wriggle both ways (its column at x 370).
#pragma once

#include <string_view>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// Paints the field enemies' cells that lie on the sheet named `file`; other sheets are left alone.
void PaintFieldEnemyCells(Picture& sheet, std::string_view file);

}  // namespace mkdata
