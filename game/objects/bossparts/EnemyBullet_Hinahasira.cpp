/*
 * A pillar shot whose rising and drawing both go to the shared column helpers with false, where
 * the beam shot passes true. Its fixed box is 80 across and has no height.
 */
#include "game/objects/bossparts/EnemyBullet_Hinahasira.h"

#include "game/objects/ShotHelpers.h"

EnemyBullet_Hinahasira::EnemyBullet_Hinahasira() {
    kind = kKind;
    hitRadius = 20;
    halfWidth = 80;
    halfHeight = 0;
    harmful = 1;
    fixedBox = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_Hinahasira::Move() { ShotHelpers::RiseColumn(*this, alpha, false); }

void EnemyBullet_Hinahasira::DrawSprite() { ShotHelpers::DrawColumn(*this, alpha, false); }
