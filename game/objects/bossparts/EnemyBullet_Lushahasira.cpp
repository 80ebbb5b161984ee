/*
 * The beam twin of the pillar shot. Both methods go to the shared column helpers with true, and
 * its fixed box starts with no size.
 */
#include "game/objects/bossparts/EnemyBullet_Lushahasira.h"

#include "game/objects/ShotHelpers.h"

EnemyBullet_Lushahasira::EnemyBullet_Lushahasira() {
    kind = kKind;
    hitRadius = 20;
    halfWidth = 0;
    halfHeight = 0;
    harmful = 1;
    fixedBox = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_Lushahasira::Move() { ShotHelpers::RiseColumn(*this, alpha, true); }

void EnemyBullet_Lushahasira::DrawSprite() { ShotHelpers::DrawColumn(*this, alpha, true); }
