/*
 * A shot that stays still and harmless while param4 is 0. Once param4 is non-zero, it gains 0.04
 * speed a frame, moves along angle and is harmful.
 */
#include "game/objects/bossparts/EnemyBullet_LushaSlowBullet.h"

#include <algorithm>

#include "game/core/SpriteSlots.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;

EnemyBullet_LushaSlowBullet::EnemyBullet_LushaSlowBullet() {
    kind = kKind;
    hitRadius = 20;
    halfWidth = 90;
    halfHeight = 20;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_LushaSlowBullet::Move() {
    if (param4 == 0) {
        harmful = 0;  // waiting for the boss's release
    } else {
        // Released: faster every frame, without a limit.
        vx += 0.04f;
        MoveStraight();
        harmful = 1;
    }
    // In both states alpha climbs 3 a frame to 255. DrawSprite then fades it from frame 700 and
    // removes the shot at frame 710.
    alpha = std::min(alpha + 3, 255);
}

void EnemyBullet_LushaSlowBullet::DrawSprite() {
    hitRadius = 20;
    QueueCentred(SpriteSlots::kGenzanSpr, 161, 72, 113, 113, x, y, 76, 76, White(alpha), angle);
    Fade(alpha, frame, 700, 20);
    if (frame >= 710) remove = 1;
}
