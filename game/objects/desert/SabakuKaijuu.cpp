/*
 * Drives the sand monster as a two-state timer on dir and frame. Move switches between resting and
 * spitting and fires shots through CasterFrame. Act only collides with the map, and DrawSprite
 * picks a 35-pixel cell from dir, the heroine's side and animFrame.
 */
#include "game/objects/desert/SabakuKaijuu.h"

#include <cmath>

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"

namespace {
constexpr int32_t kStraightShot = 1;
}  // namespace

SabakuKaijuu::SabakuKaijuu() {
    kind = kKind;
    maxFall = 5.0f;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
}

void SabakuKaijuu::Move() {
    const float d = std::fabs(player.lastX - x);
    // Only p4 0 and 1 change state; any other value leaves dir as it is, and the monster only
    // slows under friction.
    if (param4 == 0 || param4 == 1) {
        if (dir == 0) {
            if (frame > 160 && d < 300.0f) {
                dir = 1;
                frame = 0;
            }
        } else if (dir == 1) {
            if (frame == 5 || frame == 30) {
                if (param4 == 0) {
                    CasterFrame::Shot(x, y, kStraightShot, player.lastX < x ? -4.0f : 4.0f, 0, 0);
                } else {
                    angle = CasterFrame::AngleToPlayer(*this);
                    CasterFrame::Shot(x, y, kStraightShot, 4.0f, angle, 0);
                }
            }
            if (frame > 180) {
                dir = 0;
                frame = 0;
            }
        }
    }
    MoveFriction();
}

void SabakuKaijuu::Act() { HitMapOnly(); }

void SabakuKaijuu::DrawSprite() {
    const bool playerLeft = player.lastX < x;
    int32_t cell;
    if (dir == 1) {
        if (animFrame > 16) animFrame = 17;
        // While spitting, animFrame is held at 17, so animFrame / 9 runs 0 then 1, plus 2 facing
        // left or 6 facing right: animFrame 12 with her on the left gives cell 3.
        cell = animFrame / 9 + (playerLeft ? 2 : 6);
    } else {
        if (animFrame > 17) animFrame = 0;
        cell = animFrame / 9 + (playerLeft ? 4 : 0);
    }
    ObjectHelpers::QueueCell(SpriteSlots::kSabakuEnemy, 35.0f * static_cast<float>(cell), 425.0f, 35.0f,
                             35.0f, x - 17.0f, y - 17.0f);
}
