/*
 * The larger ball is wired like the bound ball. It passes 13 to MoveHop and has double the box and
 * radius.
 */
#include "game/objects/bossparts/EnemyBullet_BoundBall2_asuka.h"

#include "game/objects/ShotHelpers.h"

EnemyBullet_BoundBall2_asuka::EnemyBullet_BoundBall2_asuka() {
    kind = kKind;
    hitRadius = 44;
    hp = 12.0f;
    halfWidth = 52;
    halfHeight = 52;
    harmful = 1;
    killable = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_BoundBall2_asuka::Move() {
    // This overwrites the constructor's 12, so that value only holds until the first Move runs.
    if (frame == 1) hp = 20.0f;
    MoveHop(13.0f);
}

void EnemyBullet_BoundBall2_asuka::Act() { HitMapOnly(); }

void EnemyBullet_BoundBall2_asuka::DrawSprite() {
    ShotHelpers::DrawBall(*this, alpha, 45, 0, 0, 52, 52, 104, 1200, 1220);
}
