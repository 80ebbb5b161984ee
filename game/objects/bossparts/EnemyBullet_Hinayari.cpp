/*
 * A spear that flies straight along angle. Once the map test in Act reports it grounded, it plays
 * a sound and an effect, makes two pattern-22 shots at speed 7 and removes itself.
 */
#include "game/objects/bossparts/EnemyBullet_Hinayari.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

using namespace ShotHelpers;

namespace {
constexpr int32_t kGroundShotPattern = 22;
constexpr float kGroundShotSpeed = 7.0f;
}  // namespace

EnemyBullet_Hinayari::EnemyBullet_Hinayari() {
    kind = kKind;
    hitRadius = 20;
    halfWidth = 20;
    halfHeight = 40;
    harmful = 1;
    fixedBox = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_Hinayari::Move() {
    MoveStraight();
    vy = Sin(angle) * vx;  // so that the map test sees it falling
}

void EnemyBullet_Hinayari::Act() {
    HitMap();
    if (!onGround) return;
    ObjectHelpers::Sound("SE/darkshot.wav");
    ObjectHelpers::Effect(x, y, 16, 0, 0);
    // Both shots start 15 below the landing point at angles 0 and 32768, which is half of the
    // 65536-unit circle, so they leave in opposite directions.
    objectManager.CreateObject(x, y + 15.0f, EnemyBullet::kKind, kGroundShotPattern, kGroundShotSpeed, 0, 0);
    objectManager.CreateObject(x, y + 15.0f, EnemyBullet::kKind, kGroundShotPattern, kGroundShotSpeed, 32768,
                               0);
    // The spear goes on the same frame it lands, so it makes each pair only once.
    remove = 1;
}

void EnemyBullet_Hinayari::DrawSprite() {
    QueueTurned(SpriteSlots::kParticle, 0, 127, 163, 32, x - 81.0f, y - 16.0f, 163, 32, White(255), angle);
}
