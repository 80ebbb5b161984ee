// The talk portraits: one parametric bust, drawn for every character of the story with her look
// from the stage sheets (palette, hair, headwear, what she holds) and a face per expression number.
//
// A portrait fills its cell: the head in the upper third, the shoulders and body cut by the cell's
// lower edge, the rest clear. Flat colours with an ink rim (no soft edges), so a sheet stays within
// the palette the compact PNG keeps.
#pragma once

#include <cstdint>

#include "tools/mkdata/Picture.h"

namespace mkdata {

enum class PortraitWho { kNuriha, kAsuka, kTubaki, kHina, kFalilina, kLusha, kHituji };

// Draws `who` with expression `expression` over the whole of `cell` (its size is the talk cell's).
// `moonlit` draws the "_l" sheets' light: the same picture under a cool night light.
void DrawPortrait(Picture& cell, PortraitWho who, int32_t expression, bool moonlit);

}  // namespace mkdata
