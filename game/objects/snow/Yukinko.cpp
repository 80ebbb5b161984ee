/*
 * Runs the snow child. Move first stores the placed vx as topSpeed, then, while stopped, fires
 * rings of shots; otherwise it accelerates toward her side and checks whether to stop. Either way
 * it adds the fall of 4 and vx. Act turns it at walls and ledges, and DrawSprite takes the cell by
 * her side and the row by p4.
 */
#include "game/objects/snow/Yukinko.h"

#include <algorithm>
#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

namespace {
constexpr float kAccel = 0.05f;
constexpr float kFall = 4.0f;
constexpr int32_t kOrbShot = 4;
}  // namespace

Yukinko::Yukinko() {
    kind = kKind;
    maxFall = 0.0f;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
}

void Yukinko::Accelerate() {
    // The placed speed is a top speed either way; its sign only gave the first heading.
    const float top = std::fabs(topSpeed);
    if (player.lastX < x) {
        // max and min hold the speed at the top: vx -1.98 with top 2 becomes max(-2.03, -2) = -2.
        if (vx > -top) vx = std::max(vx - kAccel, -top);
    } else if (vx < top) {
        vx = std::min(vx + kAccel, top);
    }
}

void Yukinko::Move() {
    if (param3 == 0) {
        // param3 becomes 1, so vx is read as the top speed only on this first frame.
        param3 = 1;
        topSpeed = vx;
    }
    if (param4 == 1 && dir == 1) {
        if (frame >= 30 && frame % 10 == 0) {
            for (int32_t k = 1; k <= kRingShots; ++k) {
                // At frame 30, shot k=1 has angle 15000 + 10922 = 25922, and each later ring
                // starts 5000 further on.
                CasterFrame::Shot(x, y, kOrbShot, 3.0f, 500 * frame + k * kRingStep, 0);
            }
        }
        // The ring test comes first, so frame 60 fires too: four rings, on frames 30, 40, 50 and
        // 60, before the stop ends.
        if (frame > 59) {
            dir = 0;
            frame = 0;
        }
    } else {
        Accelerate();
        // frame restarts on each stop, so a new stop needs over 80 frames of drifting.
        if (param4 == 1 && frame > 80 && std::fabs(player.lastX - x) < 130.0f && std::fabs(player.lastY - y) < 320.0f) {
            dir = 1;
            frame = 0;
        }
    }
    // The fall of 4 is added on every frame, stopped or not.
    y += kFall;
    x += vx;
}

void Yukinko::Act() { HitMapTurnAtLedge(); }

void Yukinko::DrawSprite() {
    if (animFrame > 17) animFrame = 0;
    const int32_t cell = animFrame / 9;
    const float sx = (player.lastX <= x ? 144.0f : 204.0f) + 30.0f * static_cast<float>(cell);
    ObjectHelpers::QueueCell(SpriteSlots::kYukiEnemy, sx, param4 == 1 ? 41.0f : 0.0f, 30.0f, 41.0f, x - 15.0f,
                             y - 20.0f);
}
