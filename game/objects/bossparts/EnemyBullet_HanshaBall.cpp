/*
 * A killable ball that moves only sideways, by vx each frame, and leaves Act to the map test. Its
 * vy of 5 and hp of 1 are set on frame 1.
 */
#include "game/objects/bossparts/EnemyBullet_HanshaBall.h"

#include "game/objects/ShotHelpers.h"

EnemyBullet_HanshaBall::EnemyBullet_HanshaBall() {
    kind = kKind;
    hitRadius = 22;
    halfWidth = 24;
    halfHeight = 24;
    harmful = 1;
    killable = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_HanshaBall::Move() {
    if (frame == 1) {
        vy = 5.0f;
        hp = 1.0f;
    }
    x += vx;
    // The box is rebuilt after the x step, so it matches the moved position.
    UpdateBox();
}

void EnemyBullet_HanshaBall::Act() { HitMapOnly(); }

void EnemyBullet_HanshaBall::DrawSprite() {
    ShotHelpers::DrawBall(*this, alpha, 45, 52, 0, 42, 42, 42, 380, 400);
}
