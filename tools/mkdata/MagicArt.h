// The magics' pictures for the demo art: the icon sheet "img/system/magic.png" (a large icon of 86 and
// a small one of 66 per magic, read by the HUD, the pause menu, the stage clear and every magic orb
// lying in a stage) and the explanation sheet "img/system/magic_explain.png" (a 400 x 150 panel per
// magic, shown in the pause menu beside the large icon, which covers the panel's left end).
//
// Each of the 30 magics has a name of its own and a symbol of its own, drawn on an orb of its own
// colour: a flame for fire, a snowflake for ice, a clock for stop and so on. The names of the magics the
// shop sells follow the shop's item names; the others are ours.
#pragma once

#include <cstdint>
#include <string>

#include "tools/mkdata/Picture.h"
#include "tools/mkdata/PictureText.h"

namespace mkdata {

constexpr int kMagicCount = 30;

// The magic's name as its explanation panel shows it ("FIRE", "AIR BOUND", ...).
std::string MagicName(int magic);
// The line under the name: how the magic is used.
std::string MagicUse(int magic);
// The orb colour of the magic (also the rim and name colour of its panel).
uint32_t MagicColour(int magic, int alpha = 255);

// Draws the magic's icon, `size` pixels square, with its top-left at (x, y): the orb and its symbol on
// a clear ground.
void DrawMagicIcon(Picture& p, int x, int y, int size, int magic);

// The icon sheet and the explanation sheet, over `base` (each starts from its placeholder).
Picture MagicIcons(const Picture& base);
Picture MagicExplanations(const Picture& base, const PictureText& heading, const PictureText& text);

}  // namespace mkdata
