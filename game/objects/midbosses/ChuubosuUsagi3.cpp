/*
 * Bounds with MoveFall, jumping again at each landing and throwing two rabbits, until kJumps
 * bounds are counted. It then stands for 100 frames and summons three at frame 60. Rabbit makes
 * each one with speed as its second value and 9 as its third.
 */
#include "game/objects/midbosses/ChuubosuUsagi3.h"

#include <initializer_list>

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"

namespace {

void Rabbit(float x, float y, int32_t kind, float speed) {
    objectManager.CreateObject(x, y, kind, 0, speed, 9, 0);
}

}  // namespace

ChuubosuUsagi3::ChuubosuUsagi3() : ChuubosuBase(kKind, 65, 120, 150, 150, 8) { turnAtWalls = 1; }

void ChuubosuUsagi3::Move() {
    if (summoning == 0) {
        MoveFall();
        // frame is zeroed at every landing, so this shows only on a bound still in the air at
        // frame 100.
        if (frame == 100) ObjectHelpers::Effect(x, y, 35, 0, 0);
        if (onGround) {
            ObjectHelpers::Sound("SE/ball.wav");
            ++jumpCount;
            vy = -14.0f;
            frame = 0;
            ObjectHelpers::Sound("SE/puni.wav");
            if (hitWall) vx = -vx;
            Rabbit(x, y, ObjectKinds::kNormalUsagi + ObjectHelpers::Random() % 9, vx);
            Rabbit(x, y, ObjectKinds::kNormalUsagi + ObjectHelpers::Random() % 10, vx);
        }
        // The eighth landing still throws its two rabbits, but its jump is cancelled here in the
        // same frame.
        if (jumpCount >= kJumps) {
            summoning = 1;
            vy = 0.0f;
            frame = 0;
            jumpCount = 0;
        }
        return;
    }
    if (frame == 60) {
        ObjectHelpers::Sound("SE/puni.wav");
        // The three rabbits go at vx, vx + 1 and vx - 1.
        for (float d : {0.0f, 1.0f, -1.0f})
            Rabbit(x, y, ObjectKinds::kNormalUsagi + ObjectHelpers::Random() % 9, vx + d);
    }
    if (frame >= 100) {
        frame = 0;
        summoning = 0;
    }
}

void ChuubosuUsagi3::Act() {
    HitMap();
    CheckDefeat();
}

// Map chips only land it and stop its rise from below: it passes through the side of a wall of chips.
void ChuubosuUsagi3::HitMap() { CollideWithMap(ChipSides::kPassThrough); }

void ChuubosuUsagi3::DrawSprite() {
    if (animFrame >= 56) animFrame = 0;
    DrawBody(SpriteSlots::kUsagi, 96.0f * static_cast<float>(animFrame / 7), vx >= 0.0f ? 388.0f : 288.0f,
             96.0f, 100.0f, 144.0f, 150.0f, 288.0f, 300.0f);
}
