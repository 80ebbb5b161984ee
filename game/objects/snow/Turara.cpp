/*
 * Runs the icicle. Adjust moves it 17 pixels down and gives kind 111 dir 1. Act turns dir 1 into
 * dir 2 once her last x is within 80, restarting frame and setting the magic. Move then shakes it
 * and lets it fall, and refreshes its box every call.
 */
#include "game/objects/snow/Turara.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

namespace {
constexpr float kGravity = 0.2f;
constexpr float kFastest = 8.0f;
}  // namespace

Turara::Turara() {
    kind = kKind;
    halfWidth = 13;
    halfHeight = 29;
    hitRadius = 5;
    maxFall = 0.0f;
    harmful = 1;
    fixedBox = 1;
}

void Turara::Act() {
    if (dir == 1 && std::fabs(player.lastX - x) < 80.0f) {
        dir = 2;
        frame = 0;
        carriesMagic = 1;
        magicId = kIceMagic;
    }
}

void Turara::Move() {
    if (dir == 2) {
        // Frames 0-50: +2 on multiples of 4 and -2 two frames later, so x is back at its place
        // every fourth frame.
        if (frame <= kTrembleFrames) {
            if (frame % 4 == 0) {
                x += 2.0f;
            } else if (frame % 4 == 2) {
                x -= 2.0f;
            }
        } else {
            // vy grows by 0.2 a frame and stops being raised once it reaches 8.
            if (vy < kFastest) vy += kGravity;
            y += vy;
        }
    }
    UpdateBox();
}

void Turara::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kYukiEnemy, dir == 0 ? 70.0f : 101.0f, 126.0f, 31.0f, 58.0f,
                             x - 15.0f, y - 29.0f);
}

void Turara::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    at.y += 17.0f;
    if (at.kind == kFallingKind) o.dir = 1;
}
