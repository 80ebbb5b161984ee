/*
 * A drill that damages the player by 1 whenever her last position is inside its box. It throws two
 * effects on frame 2 and is removed after frame 20. It fades in by 30 a frame for ten frames and
 * then out by 20.
 */
#include "game/objects/bossparts/Tubaki_Drill.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;

Tubaki_Drill::Tubaki_Drill() {
    kind = kKind;
    hp = 9.0f;
    hitRadius = 20;
    halfWidth = 11;
    halfHeight = 30;
    harmful = 1;
    fixedBox = 1;
    removeWhenFar = 1;
    maxFall = 0.0f;
}

void Tubaki_Drill::Act() {
    // The bounds are strict, so a position exactly on an edge does not count. Damage is asked for
    // on every frame she is inside.
    if (player.lastX > boxLeft && player.lastX < boxRight && player.lastY > boxTop &&
        player.lastY < boxBottom) {
        player.Damage(1);
    }
    if (frame == 2) {
        for (int32_t i = 0; i < 2; ++i) ObjectHelpers::Effect(x, y, 12, 5, RandomAngle());
    }
    if (frame > 20) remove = 1;
}

void Tubaki_Drill::DrawSprite() {
    alpha += frame < 10 ? 30 : -20;
    Clamp(alpha, 0, 255);
    QueueTurned(SpriteSlots::kParticle, 170, 0, 39, 79, x - 19.0f, y - 57.0f, 39, 79, White(alpha), 0);
}
