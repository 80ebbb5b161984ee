// The staff-roll family: the pictures of the scene objects, replacing the images family's
// placeholders at the same sizes.
//
//   - "img/system/exstaffroll.png": the 19 credit pictures at the cells the credit pictures draw
//     (this project's parts and tools; no person is named), the signposts standing on a post at their
//     anchor, and the walker's six steps.
//   - "img/system/result.png": the results picture (event picture 15), its labels left of the
//     figures the results screen writes at x 660.
//   - "img/reversespr.png": the darkness's two 400 x 300 masks, black with a small hole and a faint
//     shade with a wide one, each hole in the cell's centre.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"

namespace mkdata {

bool BuildStaffRollArt(DataTree& tree, std::string* error);

// A cell of the staff-roll sheet and the credit written in it.
struct CreditCell {
    int32_t x, y, w, h;
    const char* heading;
    const char* line;
};
// The 19 credit pictures in the order of their number (p4).
const std::vector<CreditCell>& CreditCells();

// The darkness masks: the hole's radius in each cell (before the four-fold stretch).
constexpr int32_t kDarkHoleRadius = 24;
constexpr int32_t kLitHoleRadius = 80;

}  // namespace mkdata
