// The effect art: every cell of the shared effect sheet ("img/addeffect.png") and of the small-shot
// sheet ("img/particle.png") that the effects, the heroine's magic, the HUD, the stage clear, the
// map move and the bosses' circles read, drawn as light of our own.
//
// The effect sheet is drawn with additive blending (sprite slots 34, 35 and 36), so black adds
// nothing: each picture is light on a clear ground, bright at its core. Some cells lie across each
// other on the sheet; where they do, the one painted later (the one seen more) is whole. The enemy
// shots' cells (DemoArt.h) and the other families' cells on these sheets are painted after this art
// and stay as they are. The small-shot sheet is drawn with plain alpha blending: its debris and the bomb are
// opaque pictures with a dark rim.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/mkdata/Picture.h"

namespace mkdata {

// One rectangle that an effect or another drawing reads from the effect or the small-shot sheet,
// with what it shows. `painted` is false for a rectangle whose picture another cell of the table or
// another family draws (the enemy shots' cells, the flying dog's glow).
struct EffectCell {
    const char* file;
    int32_t x, y, w, h;
    const char* what;
    bool painted;
};

// Every such rectangle, the frames of an animation strip one by one.
const std::vector<EffectCell>& EffectCells();

// Paints the effect cells that lie on the sheet named `file` (clearing them first); other sheets are
// left alone.
void PaintEffectCells(Picture& sheet, std::string_view file);

}  // namespace mkdata
