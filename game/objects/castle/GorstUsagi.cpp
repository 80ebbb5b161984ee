/*
 * A ghost whose motion comes from param4: a straight line along param3, a wave whose heading turns
 * each frame, or a circle given param3. Act sets hp to 0 when the heroine holds light magic within
 * 90 pixels, and DrawSprite picks its facing from its velocity and angle.
 */
#include "game/objects/castle/GorstUsagi.h"

#include "engine/core/VelaMath.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/castle/CastleFrame.h"

GorstUsagi::GorstUsagi() {
    kind = kKind;
    hp = 100.0f;
    coins = 3.0f;
    maxFall = 0.0f;
    immuneShotKind = 9;
    harmful = 1;
    killable = 1;
}

void GorstUsagi::Move() {
    switch (param4) {
        case 0:
            // The angle is reloaded from param3 every frame, so mode 0 never curves.
            angle = param3;
            MoveStraight();
            break;
        case 1:
            MoveWave();
            // 800 of the 65536-unit turn per frame takes the wave's heading round once in about 82
            // frames.
            angle = ShotHelpers::AddAngle(angle, 800);
            break;
        case 2: MoveCircle(param3); break;
        default: break;
    }
}

void GorstUsagi::Act() {
    // Only the light she holds banishes it; it then dies as any enemy does, with its coins.
    if (player.magic != kLightMagic || CastleFrame::PlayerDistance(*this) > 90.0f) return;
    ObjectHelpers::Effect(x, y, 16, 0, 0);
    hp = 0.0f;
}

void GorstUsagi::DrawSprite() {
    if (animFrame > 23) animFrame = 0;
    // In wave mode vx alone sets the facing; otherwise it faces right only when its angle points
    // right and vx is not negative.
    const bool right = param4 == 1 ? vx >= 0.0f : (ShotHelpers::Cos(angle) > 0.0f && vx >= 0.0f);
    // Four 41-pixel cells of six frames each fill the 24-frame cycle.
    const float sx = (right ? 717.0f : 553.0f) + 41.0f * static_cast<float>(animFrame / 6);
    ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, sx, 129.0f, 41.0f, 55.0f, x - 20.0f, y - 27.0f);
}
