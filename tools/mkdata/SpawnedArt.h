// The pictures of what the bosses release, painted over the sheets they read:
//
//   - "img/commonenemy01.png": the bat beating its wings in four frames, flying left (x 560-731) and
//     flying right (x 732-903), on the top row (43 x 33 cells).
//   - "img/particle.png": the crystal, a tall violet prism (0, 359, 63 x 144).
#pragma once

#include <string_view>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// Paints the bat's or the crystal's cells when `file` is their sheet; any other sheet is left alone.
void PaintSpawnedCells(Picture& sheet, std::string_view file);

// The bat's first cell flying left and flying right, and the crystal's cell.
inline constexpr int kBatLeftX = 560;
inline constexpr int kBatRightX = 732;
inline constexpr int kBatW = 43;
inline constexpr int kBatH = 33;
inline constexpr int kCrystalX = 0;
inline constexpr int kCrystalY = 359;
inline constexpr int kCrystalW = 63;
inline constexpr int kCrystalH = 144;

}  // namespace mkdata
