/*
 * An ice spike with two states held in dir. While waiting, it is flagged for removal after frame
 * 60, and the player's last x coming within 70 of its own turns it to shooting. While shooting, vx
 * serves as a vertical speed that grows upward by 0.2 a frame.
 */
#include "game/objects/bossparts/EnemyBullet_Ice_tubaki02.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;

namespace {
constexpr int32_t kWaiting = 0;
constexpr int32_t kShooting = 1;
}  // namespace

EnemyBullet_Ice_tubaki02::EnemyBullet_Ice_tubaki02() {
    kind = kKind;
    hp = 12.0f;
    hitRadius = 20;
    halfWidth = 20;
    halfHeight = 40;
    harmful = 1;
    killable = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_Ice_tubaki02::Move() {
    if (dir == kWaiting) {
        if (frame > 60) remove = 1;
        if (std::fabs(x - player.lastX) <= 70.0f) dir = kShooting;
    } else if (dir == kShooting) {
        // Up, faster each frame to a limit.
        if (vx > -5.0f) vx -= 0.2f;
        y += vx;
    }
}

void EnemyBullet_Ice_tubaki02::DrawSprite() {
    if (dir == kWaiting) {
        // While waiting, alpha rises 18 a frame before frame 60 and falls 20 a frame after, kept
        // within 0 to 220.
        alpha += frame < 60 ? 18 : -20;
        Clamp(alpha, 0, 220);
    } else {
        alpha = 250;
        if (frame % 12 == 0) ObjectHelpers::Effect(x, y, 12, 4, RandomAngle());
    }
    QueueTurned(SpriteSlots::kParticle, 170, 0, 39, 79, x - 19.0f, y - 57.0f, 39, 79, White(alpha), 0);
}
