#include "game/objects/bullets/EnemyBullet_wind.h"

#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;

namespace {
constexpr float kReach = 45.0f;
constexpr float kPush = 0.2f;
}  // namespace

EnemyBullet_wind::EnemyBullet_wind() {
    kind = kKind;
    hitRadius = 20;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_wind::Move() { MoveStraight(); }

void EnemyBullet_wind::Act() {
    if (!PlayerCloser(*this, kReach)) return;
    const float w = vx;
    // Only a wind faster than her in its own direction adds to her speed; against a wall she is
    // pushed only away from the side the wind comes from.
    if (w < 0.0f && w < player.vx && (!player.blockedX || x <= player.lastX))
        player.vx += Cos(param3) * w * kPush;
    if (w > 0.0f && w > player.vx && (!player.blockedX || x >= player.lastX))
        player.vx += Cos(param3) * w * kPush;
}

void EnemyBullet_wind::DrawSprite() {
    if (frame % 2 == 0) ObjectHelpers::Effect(x - 2.0f * vx, y, 32, 0, angle);
}
