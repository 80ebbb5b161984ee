#include "game/objects/rabbits/KiUsagi.h"

#include <cmath>

#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/rabbits/WalkCycle.h"

using namespace ObjectHelpers;

namespace {

constexpr int32_t kWalking = 0;
constexpr int32_t kDischarging = 1;
constexpr float kRow = 256.0f;

}  // namespace

KiUsagi::KiUsagi() { WalkCycle::MakeSmallRabbit(*this, kKind); }

void KiUsagi::Move() {
    if (dir == kWalking) {
        stompable = 1;
        bounceTop = 1;
        MoveFall();
        hitRadius = 17;
    } else if (dir == kDischarging) {
        // It stands in the air as it is: no gravity while the sparks fly.
        stompable = 0;
        bounceTop = 0;
        hitRadius = 22;
        if (frame % 5 == 0) Effect(x, y, 26, 1, 2 * Random());
        if (frame % 10 == 0) Sound("SE/biribiri.wav");
        if (frame > 180) {
            // The count restarts below zero, so the next discharge is 120 frames away at the least.
            frame = -40;
            dir = kWalking;
        }
    }
}

void KiUsagi::Act() {
    HitMap();
    if (dir == kWalking && frame > 80 && std::fabs(player.lastX - x) < 90.0f &&
        std::fabs(player.lastY - y) < 320.0f) {
        frame = 0;
        dir = kDischarging;
    }
}

void KiUsagi::DrawSprite() {
    if (dir == kDischarging) {
        QueueCell(WalkCycle::kRabbitSheet, vx < 0.0f ? 205.0f : 451.0f, kRow, WalkCycle::kCellWidth,
                  WalkCycle::kCellHeight, x - 20.0f, y - 12.0f);
        return;
    }
    WalkCycle::Draw(*this, kRow);
}
