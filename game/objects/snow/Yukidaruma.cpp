/*
 * Runs the snowman as states on p4 and dir. Move either walks through MoveFall or stands with its
 * own gravity, switching on frame counts when p4 is 0 and on her distance when p4 is 1. Act only
 * clips it against the map. DrawSprite takes the row by p4 and the cell by state and by the sign
 * of vx.
 */
#include "game/objects/snow/Yukidaruma.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

namespace {
constexpr int32_t kTurnFrames = 120;
constexpr float kStandGravity = 0.3f;
}  // namespace

Yukidaruma::Yukidaruma() {
    kind = kKind;
    halfWidth = 18;
    halfHeight = 31;
    maxFall = 4.0f;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
}

void Yukidaruma::Move() {
    const float dx = player.lastX - x;
    if (param4 == 1) {
        if (dir == 0) {
            if (std::fabs(dx) < 250.0f && std::fabs(player.lastY - y) < 250.0f) {
                dir = 1;
                // Only the sign of the placed speed changes: vx -1.5 with her to the right becomes
                // 1.5, and a vx of 0 gives a chase that never moves.
                vx = dx >= 0.0f ? std::fabs(vx) : -std::fabs(vx);
            }
        } else if (dir == 1) {
            MoveFall();
            // It starts at 250 and stops at 350, so it does not flicker between states at one
            // distance; only the distance across ends the chase.
            if (std::fabs(dx) >= 350.0f) dir = 0;
        }
        return;
    }
    if (param4 != 0) return;
    if (dir == 0) {
        MoveFall();
        if (frame > kTurnFrames) {
            dir = 1;
            frame = 0;
        }
    } else if (dir == 1) {
        // Standing, it still falls but x does not change.
        if (vy < maxFall) vy += kStandGravity;
        y += vy;
        if (frame > kTurnFrames) {
            frame = 0;
            dir = 0;
            // It turns only when she is on the other side; with dx 0 it keeps its heading.
            if ((dx > 0.0f && vx < 0.0f) || (dx < 0.0f && vx > 0.0f)) vx = -vx;
        }
    }
}

void Yukidaruma::Act() { HitMapOnly(); }

void Yukidaruma::DrawSprite() {
    const float row = param4 == 1 ? 63.0f : 0.0f;
    const bool left = vx < 0.0f;
    float sx;
    if (dir == 1) {
        // Standing uses one cell: 0 facing left, 72 facing right.
        sx = left ? 0.0f : 72.0f;
    } else {
        if (animFrame > 21) animFrame = 0;
        const int32_t cell = animFrame / 11;
        // animFrame runs 0-21, 11 frames a cell: facing left gives 0 or 36, facing right 72 or
        // 108.
        sx = 36.0f * static_cast<float>(left ? cell : cell + 2);
    }
    ObjectHelpers::QueueCell(SpriteSlots::kYukiEnemy, sx, row, 36.0f, 63.0f, x - 18.0f, y - 31.0f);
}
