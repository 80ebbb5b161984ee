/*
 * A maid whose behaviour param4 chooses. Move makes her fall and, for 1 and 3, periodically
 * creates a spike ball or a wind shot at her position. Act collides her with the map and turns
 * modes 2 and 3 back at ledges. DrawSprite loops a seven-cell walk and then a still cell, on a
 * separate row when param4 is 4 or more.
 */
#include "game/objects/castle/Meidosan.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet_wind.h"
#include "game/objects/hazards/TogeBall.h"

namespace {


}  // namespace

Meidosan::Meidosan() {
    kind = kKind;
    hp = 3.0f;
    coins = 3.0f;
    halfWidth = 33;
    halfHeight = 30;
    maxFall = 4.0f;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
}

void Meidosan::Move() {
    switch (param4) {
        case 0:
        case 2:
        case 4: MoveFall(); break;
        case 1:
            MoveFall();
            // This fires whenever frame is a multiple of 240, one ball per 240 frames.
            if (frame % 240 == 0) {
                // A spike ball that hangs where she threw it for its lifetime.
                objectManager.CreateObject(x, y, TogeBall::kKind, 500, 0.0f, 0, 0);
                ObjectHelpers::Effect(x, y, 30, 0, 0);
            }
            break;
        case 3:
            MoveFall();
            if (frame % 180 == 0)
                objectManager.CreateObject(x, y, EnemyBullet_wind::kKind, 0, 4.0f, vx <= 0.0f ? 32768 : 0, 0);
            break;
        default: break;  // above 4 she stands where she was placed
    }
}

void Meidosan::Act() {
    HitMap();
    if (param4 == 2 || param4 == 3) TurnAtLedge();
}

void Meidosan::DrawSprite() {
    // Each loop is 56 frames: frames 0 to 48 show seven 137-pixel cells for 7 frames each, and 49
    // to 55 show one still cell.
    if (animFrame > 55) animFrame = 0;
    if (animFrame < 49) {
        const float sx = 137.0f * static_cast<float>(animFrame / 7);
        ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, sx, param4 < 4 ? 516.0f : 760.0f, 137.0f, 80.0f,
                                 x - 68.0f, y - 50.0f);
    } else if (param4 < 4) {
        ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, 475.0f, 436.0f, 137.0f, 80.0f, x - 68.0f,
                                 y - 50.0f);
    } else {
        ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, 0.0f, 840.0f, 137.0f, 80.0f, x - 68.0f, y - 50.0f);
    }
}

void Meidosan::Adjust(cEnemyObjectBase& o, KindPlacement& at) {
    if (at.p4 >= 4) {
        o.carriesMagic = 1;
        o.magicId = 6;
    }
}
