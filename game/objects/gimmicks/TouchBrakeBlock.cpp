/*
 * Act runs a three-state countdown on frame, with a sound at each change and removal at the end.
 * DrawSprite picks the intact cell, the touched cell, or a crumble cell that changes every 3
 * animFrames.
 */
#include "game/objects/gimmicks/TouchBrakeBlock.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

TouchBrakeBlock::TouchBrakeBlock() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
}

void TouchBrakeBlock::Act() {
    UpdateBox();
    if (dir == 0 && GimmickHelpers::StandingOnTop(*this)) {
        dir = 1;
        frame = 0;
        ObjectHelpers::Sound("SE/floorbrake_first.wav");
    }
    // This is checked in the same Act as the touch, but frame was just cleared there, so at least
    // 90 frames pass before it crumbles.
    if (dir == 1 && frame > kHoldFrames) {
        frame = 0;
        animFrame = 0;
        dir = 2;
        ObjectHelpers::Sound("SE/floorbrake.wav");
    }
    if (dir == 2 && frame > kCrumbleFrames) remove = 1;
}

void TouchBrakeBlock::DrawSprite() {
    float cx = 200.0f;
    float cy = 0.0f;
    if (dir == 1) {
        cx = 0.0f;
        cy = 320.0f;
    } else if (dir == 2) {
        // animFrame 7 gives 7 / 3 = 2, so cx is 80.
        cx = static_cast<float>(animFrame / 3) * 40.0f;
        cy = 320.0f;
    }
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, cx, cy, 40.0f, 40.0f, x - 20.0f, y - 20.0f);
}
