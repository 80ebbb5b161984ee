/*
 * Homes on the player while dir is kAiming, then switches dir to kBursting and restarts frame, so
 * the burst timing counts from the switch; Move drives both phases, and DrawSprite spins faster
 * and changes tint once bursting.
 */
#include "game/objects/bullets/EnemyBullet_SniperCursor.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

using namespace ShotHelpers;

namespace {
constexpr int32_t kAiming = 0;
constexpr int32_t kBursting = 1;
constexpr int32_t kBurstPattern = 19;
}  // namespace

EnemyBullet_SniperCursor::EnemyBullet_SniperCursor() {
    kind = kKind;
    hitRadius = 60;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_SniperCursor::Move() {
    if (dir == kAiming) {
        MoveHoming(3000);
        if (frame > 180) {
            dir = kBursting;
            frame = 0;
        }
    } else if (dir == kBursting) {
        if (frame == 90) {
            for (int32_t k = 1; k <= 8; ++k) {
                // Pattern 19 shots at speed 1 with directions 8192, 16384 up to 65536: eight steps
                // of an eighth turn, since spin wraps at 65536.
                objectManager.CreateObject(x, y, EnemyBullet::kKind, kBurstPattern, 1.0f, 8192 * k, 0);
            }
        }
        if (frame >= 92) remove = 1;
    }
}

void EnemyBullet_SniperCursor::DrawSprite() {
    hitRadius = 25;
    spin += dir == kAiming ? 600 : 1200;
    if (spin >= 65536) spin -= 65536;
    const uint32_t color = dir == kAiming ? White(210) : Tinted(250, 255, 255, 205);
    QueueCentred(SpriteSlots::kParticle, 100, 0, 70, 70, x, y, 70, 70, color, spin);
}
