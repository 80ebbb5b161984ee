/*
 * Act adds vx to the heroine's speed every turn wherever she is, and removes the wind once frame
 * passes a positive param4. DrawSprite throws one streak effect every other frame at a random
 * height past the view's right.
 */
#include "game/objects/hazards/FieldWind.h"

#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

FieldWind::FieldWind() {
    kind = kKind;
    hp = 1.0f;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    alwaysActive = 1;
}

void FieldWind::Act() {
    // From a standstill on the ground she also gets vx less her friction and 0.2, so the push can
    // overcome her friction.
    if (player.vx == 0.0f && player.onGround) player.vx += vx - player.friction - 0.2f;
    player.vx += vx;
    if (param4 > 0 && frame > param4) remove = 1;
}

void FieldWind::DrawSprite() {
    if (frame % 2 != 0) return;
    // The two random numbers are drawn in this order: across, then down.
    const float sx = gameCamera.x + 800.0f + static_cast<float>(ObjectHelpers::Random() % 20);
    const float sy = gameCamera.y - 400.0f + static_cast<float>(ObjectHelpers::Random() % 800);
    ObjectHelpers::Effect(sx, sy, 12, 20, 32768);
}
