// Pieces the lifts, blocks, switches and spikes share: where the heroine stands relative to a
// platform's box, the walk over the active player shots, and stopping a sound effect.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayerBullet.h"

namespace GimmickHelpers {

// She overlaps the box horizontally (edges touching do not count) and her feet are exactly on its
// top: the player's collision has just put her there.
bool StandingOnTop(const cEnemyObjectBase& o);
// She overlaps the box horizontally and her feet lie within its height, edges included.
bool FeetWithin(const cEnemyObjectBase& o);
// The shot's position lies within its radius plus the object's hitRadius of the object's centre.
bool ShotTouches(const cPlayerBullet& shot, const cEnemyObjectBase& o);
// The shot's position lies within `distance` of the object's centre (strictly closer, or, with
// `inclusive`, at most that far).
bool ShotWithin(const cPlayerBullet& shot, const cEnemyObjectBase& o, float distance, bool inclusive);

// Calls f(shot) for every active player shot, through the object manager's shared scan index.
template <class F>
void ForEachActiveShot(F&& f) {
    auto& shots = objectManager.playerBullets;
    uint32_t& i = objectManager.bulletScanIndex;
    for (i = 0; i < shots.size(); ++i) {
        cPlayerBullet& shot = *shots[i];
        if (shot.active) f(shot);
    }
}

// Calls f(object) for every stage object whose kind field is `kind`.
template <class F>
void ForEachOfKind(int32_t kind, F&& f) {
    auto& objects = objectManager.objects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->kind == kind) f(*objects[i]);
    }
}

void StopSound(const char* file);

}  // namespace GimmickHelpers
