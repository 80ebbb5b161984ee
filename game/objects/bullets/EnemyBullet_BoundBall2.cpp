#include "game/objects/bullets/EnemyBullet_BoundBall2.h"

#include "game/objects/ShotHelpers.h"

EnemyBullet_BoundBall2::EnemyBullet_BoundBall2() {
    kind = kKind;
    hitRadius = 22;
    halfWidth = 26;
    halfHeight = 26;
    harmful = 1;
    killable = 0;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_BoundBall2::Move() {
    if (frame == 1) hp = 2.0f;
    MoveHop(12.0f);
}

void EnemyBullet_BoundBall2::Act() { HitMapOnly(); }

void EnemyBullet_BoundBall2::DrawSprite() {
    ShotHelpers::DrawBall(*this, alpha, 35, 390, 93, 92, 92, 52, 280, 300);
}
