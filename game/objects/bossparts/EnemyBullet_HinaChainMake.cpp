/*
 * An unseen emitter that moves on a course picked by param4 and leaves still EnemyBullet shots
 * behind it. The straight and homing courses drop pattern 26 every second frame. The wandering
 * course drops pattern 32 every tenth frame, and the dense course drops it every third. DrawSprite
 * only puffs an effect every sixth frame.
 */
#include "game/objects/bossparts/EnemyBullet_HinaChainMake.h"

#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

using namespace ShotHelpers;

namespace {
constexpr int32_t kStraight = 0;
constexpr int32_t kHoming = 1;
constexpr int32_t kWandering = 2;
constexpr int32_t kDense = 3;
constexpr int32_t kChainPattern = 26;
constexpr int32_t kWanderPattern = 32;
}  // namespace

EnemyBullet_HinaChainMake::EnemyBullet_HinaChainMake() {
    kind = kKind;
    hitRadius = 20;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_HinaChainMake::Move() {
    // Each trail shot is made at speed 0 and carries the emitter's current angle, so it stays
    // where it was laid.
    auto still = [this](int32_t pattern) {
        objectManager.CreateObject(x, y, EnemyBullet::kKind, pattern, 0.0f, angle, 0);
    };
    switch (param4) {
        case kStraight:
            MoveStraight();
            if (frame % 2 == 0) still(kChainPattern);
            break;
        case kHoming:
            // The homing course homes with a turn of 400 for frames up to 300, then flies straight
            // on its last heading.
            if (frame <= 300) {
                MoveHoming(400);
            } else {
                MoveStraight();
            }
            if (frame % 2 == 0) still(kChainPattern);
            break;
        case kWandering:
            if (frame == 1) angle = param3;
            MoveStraight();
            if (frame % 10 == 0) {
                // The heading shifts by Random() % 14000 - 7000, which is -7000 to 6999 units for
                // a non-negative Random(), and then a trail shot is laid.
                angle = AddAngle(angle, ObjectHelpers::Random() % 14000 - 7000);
                still(kWanderPattern);
            }
            // The wandering course is the only one that sets remove here, after frame 900.
            if (frame > 900) remove = 1;
            break;
        case kDense:
            MoveStraight();
            if (frame % 3 == 0) still(kWanderPattern);
            break;
        default:
            break;
    }
}

void EnemyBullet_HinaChainMake::DrawSprite() {
    if (frame % 6 == 0) ObjectHelpers::Effect(x, y, 58, 2, -16384);
}
