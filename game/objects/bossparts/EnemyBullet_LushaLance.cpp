/*
 * A lance that flies straight and sprays an effect every frame at its angle plus 30000 to 35399,
 * roughly half a turn behind it. It updates its box each step and is removed at frame 600.
 */
#include "game/objects/bossparts/EnemyBullet_LushaLance.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

using namespace ShotHelpers;

EnemyBullet_LushaLance::EnemyBullet_LushaLance() {
    kind = kKind;
    hitRadius = 20;
    halfWidth = 90;
    halfHeight = 25;
    harmful = 1;
    fixedBox = 1;
}

void EnemyBullet_LushaLance::Move() {
    MoveStraight();
    // Sparks stream back from the head.
    ObjectHelpers::Effect(x, y, 64, 5, AddAngle(angle, 30000 + ObjectHelpers::Random() % 5400));
    UpdateBox();
}

void EnemyBullet_LushaLance::DrawSprite() {
    QueueTurned(SpriteSlots::kParticle, 161, 181, 297, 47, x - 149.0f, y - 23.0f, 297, 47, White(255), angle);
    if (frame >= 600) remove = 1;
}
