// The screen wipe: one global state that any scene, stage object or boss writes to start a
// transition, and DrawWipe, which the title, the world map and the stage draw call once a frame to
// advance it and queue its quads. Nobody waits on a wipe; each scene times its own change of scene,
// and a wipe started in one scene carries on into the next.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class CSprite2D;

// The effects a wipe mode selects; any other value draws nothing.
enum WipeModeId : int32_t {
    kWipeFadeIn = 0,        // from black
    kWipeFadeOut = 1,       // to black
    kWipeGrow = 3,          // a growing shape, then a band across
    kWipePicture = 4,       // the first picture fades in, then black
    kWipeStripes = 5,       // stripes close from the left
    kWipeSecondPicture = 6  // the second picture fades in, then black (the staff-roll exit)
};

extern int32_t wipeMode;
// Frames of the effect; modes 0, 1, 4, 5 and 6 count it up, mode 3 holds it at 1.
extern int32_t wipeCounter;
// Picture offset of modes 4 and 6; mode 3 counts its frames in the x offset.
extern float wipeOffsetX;
extern float wipeOffsetY;
// The current fade level, 0-255, kept by modes 0, 4 and 6.
extern int32_t wipeAlpha;

// Starts an effect the way every part of the game does: offsets and counter 0, alpha 255, the mode.
void StartWipe(int32_t mode);

// Advances the current effect by one frame and queues it into the wipe sprite at depth 32767. The
// caller begins, ends and renders that sprite last, with alpha blending.
void DrawWipe();

// The sprite slot that holds the wipe sheet "img/system/wipe.png", loaded at start-up.
constexpr int32_t kWipeSpriteSlot = SpriteSlots::kWipe;

// The sprite the wipe draws into: the one set here, else the sprite of that slot; while it is null
// the wipe advances without drawing.
CSprite2D* WipeSprite();
void SetWipeSprite(CSprite2D* sprite);
