// The demo-art family: readable pictures for the screens a person meets first, replacing the images
// family's labelled placeholders at the same sizes.
//
//   - "img/system/title.png" and "title02.png": a night (and, after the last world, a dawn) sky over
//     hills; the logo reading NURIHA with its subtitle; the menu picture with its five items where
//     the title's highlight bar rests (START, OPTIONS, ACHIEVEMENTS, ARCHIVE, QUIT); the five frames
//     of the bar's pulse; the achievements screen's play-time digits and colon.
//   - "img/system/main.png": the HUD panel (icon frames, hearts' places, lives and money marks),
//     digits 0-9, full and empty hearts, the two switch-timer bars, the pause panel, its cursor
//     bar, its three items and its quit confirmation, and the hint signs' speech balloon (dark, for
//     the white text).
//   - "img/system/gameover.png": the dark backdrop, the GAME OVER logo, the heroine in her three
//     moods, the choice panel, its cursor bar and its two choices.
//   - "img/system/magic.png" and "magic_explain.png": an orb per magic with its own symbol, large and
//     small, and a panel per magic with its name and use (MagicArt.h).
//   - "img/addeffect.png", "img/particle.png", "img/asuka_ball.png" and "img/genzanspr.png": the enemy
//     shots in every cell their drawing reads (orbs, rings, sparks, bolts, balls, spikes, spears,
//     columns), each a shape on a clear ground.
//   - "img/addeffect.png" and "img/particle.png": the effects, the heroine's magic, the HUD's shine,
//     the stage clear's band and the bosses' circle, auras and ring (EffectArt.h); the auras' motes on
//     "img/genzanspr.png" (BossArt.h).
//   - "img/usagi.png": the small rabbits' walk cycles, a row per colour (left-facing cells 0-4,
//     right-facing 6-10, the yellow one's discharge in 5 and 11), the big rolling rabbit's turns and
//     the heavy rabbit.
//   - "img/commonobj.png": the hint signs' six looks (the moon-shard sign's with a moon) and the four
//     arrows.
//   - "img/commonobj.png", "img/commonenemy01.png", "img/frontobj.png" and "img/shiroenemy.png": the
//     gimmicks' and hazards' cells (GimmickArt.h).
//   - "img/sabakuenemy.png" and "img/yukienemy.png": the desert and snow enemies (DesertSnowArt.h).
//   - "img/commonenemy01.png" and "img/particle.png": the bat and the crystal the bosses release
//     (SpawnedArt.h).
//   - "img/system/config.png": the options' and key configuration's panel (items, actions), digits,
//     smoothing marks, bars, back arrow and the reset question's two panels.
//   - "img/system/shop.png": the shop's counter and posts, the shelves behind, the goods board, the
//     sign, the cursor bars, the leave label and the two clerks in their three moods (the shop's
//     message window and the clerks' name plates are the talk family's, on the talk window's sheet).
//   - "img/system/collection.png": the achievements panel, the state icons and badges, the cursor
//     frame, the page numbers and the back arrow.
//   - "img/system/special.png": the archive room's menu, the music room with our own track names (the
//     right list locked and unlocked), the gallery with a numbered tile per picture, the cursors, the
//     cover of a locked cell and the back arrow.
//   - "img/system/boss_system.png": the mid-bosses' gauge (MidBossArt.h) and the bosses' phase icons
//     (BossArt.h).
//   - "img/nuriha.png": the heroine (hair, head, blue dress, staff with a star) in every cell her
//     poses read, facing the way each cell faces.
//   - "img/asuka.png": her rival (red hair in a long tail, pointed hat, dark red coat, a wand with a
//     red gem) in every cell of her poses, facing the way each cell faces.
//
// Parts of a sheet no code reads keep the placeholder's look, so a stray read still shows the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/PictureText.h"
#include "tools/mkdata/Picture.h"

namespace mkdata {

bool BuildDemoArt(DataTree& tree, std::string* error);

// One rectangle of the heroine's sheet that a pose reads, and which way she faces in it (the sheet
// holds both directions; the climbing and front poses face neither).
struct HeroineCell {
    int32_t x, y, w, h;
    int32_t facing;  // 1 right, -1 left, 0 front or back
    int32_t pose;    // the pose number of the right-facing (even) or only variant
    int32_t frame;   // the frame within the pose
};
// Every cell the heroine's drawing reads (both directions, carrying included).
const std::vector<HeroineCell>& HeroineCells();

// One rectangle of Asuka's sheet ("img/asuka.png") that her drawing reads, the pose it belongs to
// (0 stand, 2 run, 4 fall, 6 rise, 8 cast, 10 hurt; the odd number of each pair faces the other way),
// which way she faces in it and the row her feet stand on.
struct AsukaCell {
    int32_t x, y, w, h;
    int32_t pose;
    int32_t frame;
    int32_t facing;  // 1 right, -1 left
    int32_t feet;    // row within the cell
};
// Every cell of her poses' cycles.
const std::vector<AsukaCell>& AsukaCells();
// Her sheet, of `base`'s size: the girl in red with her pointed hat in every cell, clear elsewhere.
Picture AsukaSheet(const Picture& base);

// One rectangle of a shot sheet that an enemy shot's drawing reads, and the shape drawn in it.
struct ShotCell {
    const char* file;
    int32_t x, y, w, h;
    enum Shape { kOrb, kRing, kStar, kBolt, kBall, kSpike, kColumn, kWave } shape;
    bool facingLeft;  // bolts and waves point right unless this is set
};
// Every cell the enemy shots' drawing reads.
const std::vector<ShotCell>& ShotCells();

}  // namespace mkdata
