/*
 * An antlion whose state is kept in dir. Once a state has run more than 120 frames, a heroine
 * within 200 pixels across restarts the rising state; otherwise the state gives way to the next
 * one. rise tracks its height above the sand in 2-pixel steps.
 */
#include "game/objects/desert/SabakuArijigoku.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

namespace {
constexpr int32_t kHold = 120;
constexpr int32_t kStep = 2;
}  // namespace

SabakuArijigoku::SabakuArijigoku() {
    kind = kKind;
    maxFall = 0.0f;
    harmful = 1;
    killable = 1;
    fixedBox = 1;
}

void SabakuArijigoku::Move() {
    // While she stays near, this resets frame every 121 frames, so it never reaches the switch to
    // sinking below.
    if (frame > kHold && std::fabs(player.lastX - x) < 200.0f) {
        dir = 1;
        frame = 0;
    }
    switch (dir) {
        case 1:
            if (frame > kHold) {
                dir = 2;
                frame = 0;
            }
            if (rise < kHighest) {
                rise += kStep;
                // 30 frames at 2 pixels take it the 60 pixels up, and sinking mirrors this.
                y -= static_cast<float>(kStep);
            }
            break;
        case 2:
            if (frame > kHold) {
                dir = 0;
                frame = 0;
            }
            if (rise > 0) {
                rise -= kStep;
                y += static_cast<float>(kStep);
            }
            break;
        default:
            break;
    }
}

void SabakuArijigoku::DrawSprite() {
    if (animFrame > 35) animFrame = 0;
    ObjectHelpers::QueueCell(SpriteSlots::kSabakuEnemy, 436.0f + 46.0f * static_cast<float>(animFrame / 9),
                             0.0f, 46.0f, 80.0f, x - 17.0f, y);
}
