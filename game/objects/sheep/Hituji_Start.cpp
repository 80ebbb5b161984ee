/*
 * Lets out a HitujiShituji from a point 20 pixels right of this object, with its dir and a speed,
 * plus a sound and an effect at that point, on the frames Move's interval test passes.
 */
#include "game/objects/sheep/Hituji_Start.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/sheep/HitujiShituji.h"

Hituji_Start::Hituji_Start() {
    kind = kKind;
    halfWidth = 40;
    halfHeight = 80;
    alwaysActive = 1;
    harmful = 0;
    solid = 0;
    killable = 0;
    bounceTop = 0;
}

void Hituji_Start::Move() {
    // The interval divides the frame count: with none (0 or less) the pen stays shut.
    if (param3 <= 0 || frame < param4 || frame % param3 != 0) return;
    ObjectHelpers::Sound("SE/puni.wav");
    // Random() % 3 takes 0 to 2 off vx when Random() is not negative: vx 4 gives 4, 3 or 2.
    const float speed = vx - static_cast<float>(ObjectHelpers::Random() % 3);
    objectManager.CreateObject(x + 20.0f, y, HitujiShituji::kKind, dir, speed, 0, 0);
    ObjectHelpers::Effect(x + 20.0f, y, 68, 0, 0);
}

void Hituji_Start::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, 557.0f, 35.0f, 80.0f, 160.0f, x - 20.0f, y - 80.0f);
}
