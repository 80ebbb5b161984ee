/*
 * Shared tests for gimmicks: heroine-against-platform box checks and shot distance checks, plus
 * stopping a sound through the stage services.
 */
#include "game/objects/gimmicks/GimmickHelpers.h"

#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cPlayer.h"

namespace GimmickHelpers {

bool StandingOnTop(const cEnemyObjectBase& o) {
    // boxTop is tested for exact equality, so feet even fractionally above or inside the top fail.
    return player.hitLeft < o.boxRight && o.boxLeft < player.hitRight && o.boxTop == player.hitBottom;
}

bool FeetWithin(const cEnemyObjectBase& o) {
    return player.hitLeft < o.boxRight && o.boxLeft < player.hitRight && o.boxTop <= player.hitBottom &&
           player.hitBottom <= o.boxBottom;
}

bool ShotTouches(const cPlayerBullet& shot, const cEnemyObjectBase& o) {
    // The two radii are added before conversion; radius 8 with hitRadius 20 allows a centre
    // distance of up to 28.
    return ShotWithin(shot, o, static_cast<float>(shot.radius + o.hitRadius), true);
}

bool ShotWithin(const cPlayerBullet& shot, const cEnemyObjectBase& o, float distance, bool inclusive) {
    const float dx = shot.x - o.x;
    const float dy = shot.y - o.y;
    // Squared distances are compared, so no square root is needed.
    const float d2 = dx * dx + dy * dy;
    return inclusive ? d2 <= distance * distance : d2 < distance * distance;
}

void StopSound(const char* file) {
    // Nothing happens when no stopSe handler is set.
    if (stageServices.stopSe) stageServices.stopSe(file);
}

}  // namespace GimmickHelpers
