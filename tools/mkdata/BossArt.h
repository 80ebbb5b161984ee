// The boss-art family: the heroine's rivals drawn in every cell their fights, their dark copies and
// the talks read, replacing the images family's labelled placeholders at the same sizes.
//
//   - "img/tubaki.png": Tubaki, tall, with straight black hair to her waist, a red camellia over her
//     ear, a long green robe with wide sleeves and a folding fan (stand, walk, float, fan attack,
//     hurt).
//   - "img/hina.png": Hina, small, with honey-coloured twin tails, a white bow, a white and pink
//     dress, little white wings and a heart wand (stand, run, glide, air, cast, hurt).
//     "img/hina_d.png": the same cells with her colours sunk into purple shadow and red eyes.
//   - "img/lusha.png": Lusha, a tall floating sorceress with long silver hair, a crescent tiara, an
//     indigo gown and a staff with a moon crystal (float, drift, point, burst, hurt, the column of
//     light she vanishes into and appears from, and her smaller self standing after the last fight).
//   - "img/falilina.png": Falilina, a girl with green braids under a wide orange beret, a leaf-green
//     cape and a little lantern, in six cells of her idle sway.
//
// Cells no code reads stay clear.
//
// Two sheets that other families write get a few boss cells painted in:
//   - "img/genzanspr.png" (drawn subtracting from the screen): the smoky motes the dark Hina's and
//     Lusha's auras shed, four 72 x 72 cells along the top (pale, so they darken toward purple).
//   - "img/system/boss_system.png": the gauge's phase icons, an empty socket (293, 16, 27, 28) for
//     every phase and a lit gem (320, 16, 27, 28) for every phase left.
//   - "img/addeffect.png" (drawn adding to the screen): Lusha's magic circle (726, 158, 216, 216),
//     the three frames of the violet aura under the dark Hina and Lusha (64 + 110 k, 815, 110, 40)
//     and the flat ring that turns round Hina beside Lusha (79, 392, 97, 13).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

bool BuildBossArt(DataTree& tree, std::string* error);

// What a boss cell shows.
enum class BossLook {
    kStand,
    kWalk,   // on the ground, legs striding
    kFly,    // in the air, upright
    kGlide,  // in the air, leaning into the flight
    kCast,   // the arm with the wand, fan or staff held out, magic at its tip
    kBurst,  // both arms raised over a growing orb
    kHurt,
    kVanish,  // the figure thinning into a column of light (frame 0 whole, the last gone)
    kAppear,  // the reverse
};

// One rectangle of a boss sheet that the game draws, what it shows, the frame within its row of
// `frames`, which way the figure faces (1 right, -1 left, 0 front) and the row her feet (or her
// gown's hem) rest on.
struct BossCell {
    std::string_view file;
    int32_t x, y, w, h;
    BossLook look;
    int32_t frame;
    int32_t frames;
    int32_t facing;
    int32_t feet;
};

// The sheets this family draws, each at its placeholder's size.
const std::vector<std::string_view>& BossSheets();
// Every cell of those sheets.
const std::vector<BossCell>& BossCells();
// The sheet `file` (one of BossSheets()), `width` x `height`, clear but for its cells.
Picture BossSheet(std::string_view file, uint32_t width, uint32_t height);

// Paints the motes' cells over the subtractive effect sheet.
void PaintBossMotes(Picture& genzanSheet);
// Paints the phase icons over the boss gauge's sheet.
void PaintBossPhaseIcons(Picture& gaugeSheet);

// The cells those two paint: (x, y, w, h) on their sheets.
struct SheetRect {
    int32_t x, y, w, h;
};
inline constexpr SheetRect kMoteCells[4] = {
    {0, 0, 72, 72}, {72, 0, 72, 72}, {144, 0, 72, 72}, {216, 0, 72, 72}};
inline constexpr SheetRect kPhaseSocket = {293, 16, 27, 28};
inline constexpr SheetRect kPhaseGem = {320, 16, 27, 28};

}  // namespace mkdata
