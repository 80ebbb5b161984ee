/*
 * A killable, harmful ball that hands each frame's movement to MoveHop with 11 and leaves Act to
 * the map test alone. It gets its 2 hp on frame 1 rather than in the constructor.
 */
#include "game/objects/bossparts/EnemyBullet_BoundBall.h"

#include "game/objects/ShotHelpers.h"

EnemyBullet_BoundBall::EnemyBullet_BoundBall() {
    kind = kKind;
    hitRadius = 22;
    halfWidth = 26;
    halfHeight = 26;
    harmful = 1;
    killable = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_BoundBall::Move() {
    if (frame == 1) hp = 2.0f;
    MoveHop(11.0f);
}

void EnemyBullet_BoundBall::Act() { HitMapOnly(); }

void EnemyBullet_BoundBall::DrawSprite() {
    ShotHelpers::DrawBall(*this, alpha, 45, 0, 0, 52, 52, 52, 480, 500);
}
