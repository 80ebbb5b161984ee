/*
 * Moves the desert bird straight along an angle fixed on its first frame, accelerating from rest
 * to the speed it was placed with. It picks its drawing cell from the sign of that motion's
 * horizontal part.
 */
#include "game/objects/desert/SabakuTori.h"

#include "engine/core/VelaMath.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"

namespace {
constexpr float kAccel = 0.05f;
}  // namespace

SabakuTori::SabakuTori() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 8;
    maxFall = 0.0f;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
}

void SabakuTori::Move() {
    // The first frame after placing and after every respawn: the placed speed becomes the goal.
    if (frame == 1) {
        topSpeed = vx;
        vx = 0.0f;
        angle = VelaMath::Atan2(player.lastX - x, player.lastY - y);
    }
    // At 0.05 a frame, a placed speed of 3 is reached after about 60 frames; a placed speed of
    // zero or less keeps vx at 0.
    if (vx < topSpeed) vx += kAccel;
    MoveStraight();
}

void SabakuTori::DrawSprite() {
    if (animFrame > 34) animFrame = 0;
    // The sign of cos(angle) times the speed makes the bird face right whenever its motion has a
    // rightward part.
    const bool headingRight = VelaMath::Cos(static_cast<uint16_t>(angle)) * vx >= 0.0f;
    const int32_t cell = animFrame / 7 + (headingRight ? 5 : 0);
    ObjectHelpers::QueueCell(SpriteSlots::kSabakuEnemy, 58.0f * static_cast<float>(cell), 465.0f, 58.0f,
                             47.0f, x - 29.0f, y - 23.0f);
}
