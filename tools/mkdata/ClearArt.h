// The clear-art family: the pictures of the stage clear and of the screen wipe, replacing the images
// family's labelled placeholders at the same sizes.
//
//   - "img/system/stageclear.png": the two halves of the STAGE / CLEAR! banner, the bonus roulette's
//     two strips (one cell a bonus: coins with their sum, or the heroine's face with the lives won, in
//     the order the roulette pays them, the last cell repeating the first so the strip wraps), the
//     roulette's two frames (open where the strip shows through) and the checkpoint's caption.
//   - "img/system/wipe.png": the black cell the fades and stripes stretch and the white one of the
//     bosses' flash; the night sky with its moon that the start wipe grows from the top-left corner;
//     the night over the hills with the full moon (the return to the title and the moon arrival); and
//     the dawn over the sea that closes in white (the last fights and the end of the staff roll).
//
// Cells no code reads are left clear.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Picture.h"
#include "tools/mkdata/PictureText.h"

namespace mkdata {

bool BuildClearArt(DataTree& tree, std::string* error);

// The bonus each cell of the roulette's strips pays (1-5 coins, 6-8 lives), one magic held and two.
inline constexpr std::array<int, 15> kRouletteOneMagic = {1, 2, 4, 6, 2, 3, 2, 7, 2, 4, 6, 3, 2, 7, 1};
inline constexpr std::array<int, 15> kRouletteTwoMagics = {2, 8, 3, 4, 3, 7, 4, 2, 5, 6, 3, 4, 3, 7, 2};

// The pictures before encoding; the text objects are opened by the caller.
Picture StageClearSheet(const PictureText& big, const PictureText& label);
Picture WipeSheet();

}  // namespace mkdata
