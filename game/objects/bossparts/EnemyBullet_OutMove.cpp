/*
 * A ring that homes with a turn of 1400, or flies straight when param4 is 1. While the player is
 * within 60 pixels, it adds 1.2 to her velocity along the line from its centre to her. It fades by
 * 3 a frame after frame 820 and is removed at frame 900.
 */
#include "game/objects/bossparts/EnemyBullet_OutMove.h"

#include "engine/core/VelaMath.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;

namespace {
constexpr float kReach = 60.0f;
constexpr float kPush = 1.2f;
constexpr float kMaxPushedSpeed = 15.0f;
}  // namespace

EnemyBullet_OutMove::EnemyBullet_OutMove() {
    kind = kKind;
    hitRadius = 70;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_OutMove::Move() {
    if (param4 == 1) {
        MoveStraight();
    } else {
        MoveHoming(1400);
    }
}

void EnemyBullet_OutMove::Act() {
    if (!ObjectHelpers::PlayerWithin(*this, kReach)) return;
    const int32_t a = VelaMath::Atan2(player.lastX - x, player.lastY - y);
    // Each axis is tested before adding, so a speed just under 15 can end at up to 16.2. The test
    // only holds back growth toward positive values.
    if (player.vx < kMaxPushedSpeed) player.vx += Cos(a) * kPush;
    if (player.vy < kMaxPushedSpeed) player.vy += Sin(a) * kPush;
}

void EnemyBullet_OutMove::DrawSprite() {
    spin = Wrap(spin + 1000);
    if (frame == 1) alpha = 255;
    // The fade stops at 0 rather than going below it.
    if (frame > 820) alpha = alpha - 3 < 0 ? 0 : alpha - 3;
    QueueCentred(SpriteSlots::kAddEffect, 128, 130, 132, 132, x, y, 132, 132, White(alpha), spin);
    if (frame >= 900) remove = 1;
}
