/*
 * Move flies the ball straight. Act counts a positive dir down as its lifetime and bursts the ball
 * at zero, then hurts a heroine within 18 pixels by param4. DrawSprite picks its cell by param4.
 */
#include "game/objects/hazards/TogeBall.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"

TogeBall::TogeBall() {
    kind = kKind;
    hp = 3.0f;
    halfWidth = 19;
    halfHeight = 19;
    hitRadius = 18;
    turnAtWalls = 0;
    maxFall = 0.0f;
}

void TogeBall::Move() { MoveStraight(); }

void TogeBall::Act() {
    // A dir of 0 or less is never counted down, so such a ball never bursts on its own.
    if (dir > 0 && --dir == 0) {
        ObjectHelpers::Effect(x, y, 20, 0, 0);
        remove = 1;
    }
    if (!ShotHelpers::PlayerCloser(*this, 18.0f)) return;
    if (param4 == 2) {
        player.Damage(10);
    } else if (param4 == 0 || param4 == 1) {
        player.Damage(1);
    }
}

void TogeBall::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonEnemy, static_cast<float>(param4) * 40.0f + 640.0f, 230.0f,
                             40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
