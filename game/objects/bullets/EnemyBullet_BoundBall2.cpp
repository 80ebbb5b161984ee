#include "game/objects/bullets/EnemyBullet_BoundBall2.h"

#include <algorithm>
#include <cstdint>

#include "game/objects/ShotHelpers.h"

namespace {

// A size grown by an object-file number: summed wide and held in the int range, where the plain sum
// overflowed for numbers near the range's ends.
int32_t Grown(int32_t size, int32_t by) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{size} + by, INT32_MIN, INT32_MAX));
}

}  // namespace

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

void EnemyBullet_BoundBall2::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    o.hitRadius = Grown(o.hitRadius, at.p4);
    o.halfWidth = Grown(o.halfWidth, at.p4);
    o.halfHeight = Grown(o.halfHeight, at.p4);
}
