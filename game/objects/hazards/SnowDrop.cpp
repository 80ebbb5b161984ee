/*
 * Move alone makes the snow. Whenever frame is a multiple of a positive param3, it drops one flake
 * effect at a random x within 800 pixels of the camera's x, at the camera's y.
 */
#include "game/objects/hazards/SnowDrop.h"

#include "game/core/cGameCamera.h"
#include "game/objects/ObjectHelpers.h"

SnowDrop::SnowDrop() {
    kind = kKind;
    hp = 1.0f;
    halfWidth = 32;
    halfHeight = 32;
    hitRadius = 20;
    maxFall = 8.0f;
    alwaysActive = 1;
}

void SnowDrop::Move() {
    if (param3 <= 0 || frame % param3 != 0) return;
    const float fx = gameCamera.x + static_cast<float>(ObjectHelpers::Random() % 800);
    ObjectHelpers::Effect(fx, gameCamera.y, 53, 10, 0);
}
