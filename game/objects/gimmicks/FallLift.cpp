/*
 * Runs the falling lift. Act starts the fall once she stands on it and adds its falling speed to
 * hers on each frame she stays. Move then accelerates the lift and carries it down. vx holds the
 * falling speed, not a sideways one.
 */
#include "game/objects/gimmicks/FallLift.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

FallLift::FallLift() {
    kind = kKind;
    halfWidth = 60;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
    vx = 0.0f;  // the falling speed
    dir = 0;
}

void FallLift::Move() {
    if (dir != 1) return;
    // Speed grows by 0.05 while it is at most 5, so it tops out at about 5.05.
    if (vx <= 5.0f) vx += 0.05f;
    y += vx;
}

void FallLift::Act() {
    if (GimmickHelpers::StandingOnTop(*this)) {
        dir = 1;
        player.vy += vx;
        standing = 1;
    } else {
        standing = 0;
    }
}

void FallLift::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, 0.0f, 40.0f, 120.0f, 40.0f, x - 60.0f, y - 20.0f);
}
