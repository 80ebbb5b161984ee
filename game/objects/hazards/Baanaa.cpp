/*
 * Act runs the mode in dir as a small state machine and sets look to 1 while the flame burns. It
 * hurts a heroine inside the 20 by 80 box and lets ice and fire shots switch the mode. DrawSprite
 * shows a cycling flame cell while look is 1 and a still cell otherwise.
 */
#include "game/objects/hazards/Baanaa.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"

Baanaa::Baanaa() {
    kind = kKind;
    hp = 1.0f;
    halfWidth = 10;
    halfHeight = 40;
    hitRadius = 10;
    look = 0;
}

void Baanaa::Act() {
    switch (dir) {
        case kAlways:
            look = 1;
            break;
        case kResting:
            look = 0;
            // frame is reset to 0 at every switch, so a rest lasts until frame passes 119 and a
            // burn until it passes 179.
            if (frame > 119) {
                dir = kBurning;
                frame = 0;
                look = 1;
            }
            break;
        case kBurning:
            look = 1;
            if (frame > 179) {
                dir = kResting;
                frame = 0;
                look = 0;
            }
            break;
        case kOut:
            frame = 0;
            look = 0;
            break;
        default:
            break;
    }
    // The x and y bounds are strict, so her point exactly on an edge is not hurt.
    if (look == 1 && x - 10.0f < player.lastX && player.lastX < x + 10.0f && y - 40.0f < player.lastY &&
        player.lastY < y + 40.0f) {
        player.Damage(1);
    }
    GimmickHelpers::ForEachActiveShot([this](cPlayerBullet& shot) {
        // Every active shot is tested against both rules. An ice shot is ignored while the flame
        // is already out and a fire shot while it already burns always, so repeated hits don't
        // restart frame or the effects.
        if (shot.kind == cPlayerBullet::kIce && dir != kOut && GimmickHelpers::ShotWithin(shot, *this, 30.0f, false)) {
            frame = 0;
            dir = kOut;
            for (int32_t k = 1; k <= 6; ++k) ObjectHelpers::Effect(x, y, 20, 2, 10922 * k);
        }
        if (shot.kind == cPlayerBullet::kFire && dir != kAlways && GimmickHelpers::ShotWithin(shot, *this, 30.0f, false)) {
            dir = kAlways;
            frame = 0;
            ObjectHelpers::Effect(x, y, 33, 2, 0);
        }
    });
}

void Baanaa::DrawSprite() {
    float cx = 276.0f;
    if (look == 1) {
        if (animFrame > 15) animFrame = 0;
        cx = static_cast<float>(animFrame / 4) * 29.0f + 305.0f;
    } else if (animFrame > 120) {
        animFrame = 0;
    }
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, cx, 164.0f, 29.0f, 94.0f, x - 14.0f, y - 57.0f);
}

void Baanaa::Adjust(cEnemyObjectBase& /*o*/, KindPlacement& at) { at.y += 4.0f; }
