/*
 * Runs four states in dir: Act moves between them on the heroine's distance, the landing and the
 * ceiling, and Move turns the state into vy and applies it. It never moves across.
 */
#include "game/objects/rabbits/DossunUsagi.h"

#include <cmath>

#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/rabbits/WalkCycle.h"

namespace {

constexpr int32_t kHanging = 0;
constexpr int32_t kFalling = 1;
constexpr int32_t kLanded = 2;
constexpr int32_t kRising = 3;

}  // namespace

DossunUsagi::DossunUsagi() {
    kind = 11;
    hp = 100.0f;
    coins = 1.0f;
    hitRadius = 40;
    halfWidth = 40;
    halfHeight = 40;
    harmful = 1;
}

void DossunUsagi::Move() {
    if (dir == kHanging) vy = 0.0f;
    // vy grows 0.4 a frame until it reaches 8, so it can end a little above 8, for example going
    // from 7.8 to 8.2.
    if (dir == kFalling && vy < 8.0f) vy += 0.4f;
    // After 80 frames landed, it starts rising 2 a frame until it meets the ceiling.
    if (dir == kLanded && frame > 80) dir = kRising;
    if (dir == kRising) vy = -2.0f;
    y += vy;
}

void DossunUsagi::Act() {
    HitMap();
    // Triggers when her last x is within 160 of its own, at any height.
    if (dir == kHanging && std::fabs(player.lastX - x) < 160.0f) {
        dir = kFalling;
        frame = 0;
    }
    if (onGround && dir == kFalling) {
        stageServices.cameraShake(3.0f, 10);
        vy = 0.0f;
        dir = kLanded;
        frame = 0;
        ObjectHelpers::Sound("SE/acs.wav");
    }
    // Back up, it stays pressed against the ceiling until frame 240.
    if (hitCeiling && frame > 239) {
        dir = kHanging;
        frame = 0;
    }
}

void DossunUsagi::DrawSprite() {
    ObjectHelpers::QueueCell(WalkCycle::kRabbitSheet, 768.0f, 288.0f, 82.0f, 82.0f, x - 41.0f, y - 41.0f);
}

void DossunUsagi::Adjust(cEnemyObjectBase& /*o*/, KindPlacement& at) {
    at.x += 20.0f;
    at.y += 38.0f;
}
