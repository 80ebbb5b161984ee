/*
 * Runs the ornamental sword as a state machine on dir. Act checks the heroine's distance every
 * tenth count and starts or stops the flight, and Move carries out the state, easing back to point
 * down while hanging. p4 0 and 1 home in while she stays in range. p4 2 and 3 home in briefly to
 * aim, then thrust straight and rest before they can wake again.
 */
#include "game/objects/field/OkimonoSword.h"

#include <algorithm>
#include <cmath>

#include "game/core/cPlayer.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/field/FieldEnemySheet.h"

namespace {

constexpr int32_t kSwordMagic = 4;
constexpr int32_t kPointDown = 16384;
constexpr int32_t kHanging = 0;
constexpr int32_t kFlying = 1;  // p4 0 and 1: homing; p4 2 and 3: aiming
constexpr int32_t kThrusting = 2;

bool Thruster(int32_t p4) { return p4 == 2 || p4 == 3; }

}  // namespace

OkimonoSword::OkimonoSword() {
    kind = kKind;
    halfWidth = 30;
    halfHeight = 16;
    harmful = 1;
    killable = 1;
    carriesMagic = 1;
    magicId = kSwordMagic;
}

void OkimonoSword::EaseDown() {
    // The angle steps 500 toward kPointDown and stops exactly on it: from 0 it takes 33 steps, the
    // last one capped at 16384.
    angle = angle < kPointDown ? std::min(angle + 500, kPointDown) : std::max(angle - 500, kPointDown);
}

void OkimonoSword::Move() {
    // p4 0 and 2 lose their magic every frame, so only 1 and 3 keep the sword magic the
    // constructor gives.
    if (param4 == 0 || param4 == 2) {
        carriesMagic = 0;
        magicId = 0;
    }
    if (dir == kHanging) {
        EaseDown();
    } else if (!Thruster(param4)) {
        if (dir == kFlying) MoveHoming(200);
    } else if (dir == kFlying) {
        vx = 0.0f;
        MoveHoming(500);
        // The aiming phase lasts 60 counts before the thrust starts.
        if (frame > 59) {
            dir = kThrusting;
            frame = 0;
        }
    } else if (dir == kThrusting) {
        // The speed is set after the move, so the thrust's first frame stays in place.
        MoveStraight();
        vx = 4.0f;
        if (frame > 149) {
            dir = kHanging;
            frame = 0;
        }
    }
}

void OkimonoSword::Act() {
    // Only counts divisible by 10 are checked.
    if (frame % 10 != 0) return;
    const float dx = std::fabs(player.lastX - x);
    const float dy = std::fabs(player.lastY - y);
    // For homing swords a vertical gap of 200 or more sends them back to hanging, even mid-flight;
    // inside that band they start flying within 350 across.
    if (!Thruster(param4)) {
        if (dy < 200.0f) {
            if (dx < 350.0f) {
                dir = kFlying;
                frame = 0;
            }
        } else {
            dir = kHanging;
            frame = 0;
        }
    } else if (dir == kHanging && frame > 120 && dy < 200.0f && dx < 350.0f) {
        dir = kFlying;
        frame = 0;
    }
}

void OkimonoSword::DrawSprite() {
    // p4 1 and 3, the magic-carrying ones, use the blade picture at x 493.
    const float sx = param4 == 1 || param4 == 3 ? 493.0f : 390.0f;
    ShotHelpers::QueueTurned(FieldEnemySheet::kCommonEnemies, sx, 40.0f, 103.0f, 19.0f, x - 51.0f, y - 10.0f,
                             103.0f, 19.0f, 0xFFFFFFFF, angle);
}

void OkimonoSword::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    at.y -= 14.0f;
    // 16384 is the same point-down angle, kPointDown, that EaseDown returns to.
    o.angle = 16384;
}
