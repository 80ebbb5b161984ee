/*
 * A ring that flies straight or homes according to dir, and halves the player's velocity each
 * frame she is within kReach; DrawSprite fades it and removes it.
 */
#include "game/objects/bullets/EnemyBullet_slow.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;

namespace {
constexpr float kReach = 60.0f;
}  // namespace

EnemyBullet_slow::EnemyBullet_slow() {
    kind = kKind;
    hitRadius = 70;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_slow::Move() {
    if (dir == 0) {
        MoveStraight();
    } else if (dir == 1) {
        MoveHoming(280);
        vx = 2.0f;
    }
}

void EnemyBullet_slow::Act() {
    if (!ObjectHelpers::PlayerWithin(*this, kReach)) return;
    player.vx *= 0.5f;
    player.vy *= 0.5f;
}

void EnemyBullet_slow::DrawSprite() {
    spin = Wrap(spin + 1000);
    if (frame == 1) alpha = 255;
    // Alpha drops by 3 each frame from frame 521, so at removal on frame 600 it is still 255 -
    // 80*3 = 15, and the floor at 0 is never reached.
    if (frame > 520) alpha = alpha - 3 < 0 ? 0 : alpha - 3;
    QueueCentred(SpriteSlots::kAddEffect, 128, 130, 132, 132, x, y, 132, 132, White(alpha), spin);
    if (frame >= 600) remove = 1;
}
