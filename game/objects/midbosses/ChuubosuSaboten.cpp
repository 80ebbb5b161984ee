/*
 * Drives a column that shuttles across the view in dir 0, changing height as it goes, and in dir 1
 * stands to fire upward and then rain shots from above the view. Move keeps the box in step with x
 * and halfHeight each frame. Because harmful is held at 0, Act tests the heroine's centre against
 * that box itself.
 */
#include "game/objects/midbosses/ChuubosuSaboten.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

namespace {

constexpr int32_t kPattern = 15;

void Rain(int32_t rainX) {
    objectManager.CreateObject(gameCamera.x + static_cast<float>(rainX), gameCamera.y - 20.0f,
                               EnemyBullet::kKind, kPattern, 4.0f, 16384, 0);
}

}  // namespace

ChuubosuSaboten::ChuubosuSaboten() : ChuubosuBase(kKind, 60, 85, 60, 80, 4) {
    harmful = 0;
    bounceTop = 0;
    fixedBox = 1;
    maxFall = 0.0f;
}

void ChuubosuSaboten::Move() {
    harmful = 0;
    if (dir == 0) {
        // halfHeight bounces between about 200 and 520 in steps of 6, and the box and the drawing
        // follow it.
        if (halfHeight >= 520) growing = 0;
        if (halfHeight < 200) growing = 1;
        halfHeight += growing ? 6 : -6;
        if (x > gameCamera.x + 800.0f) movingRight = 0;
        // Running off the view's left edge turns it right and starts the firing phase.
        if (x < gameCamera.x) {
            movingRight = 1;
            StartPhase(1);
        }
        x += movingRight ? 2.0f : -2.0f;
    }
    if (dir == 1) {
        if (frame < 120 && frame % 2 == 0) {
            objectManager.CreateObject(x, y - static_cast<float>(halfHeight), EnemyBullet::kKind, kPattern,
                                       12.0f, -16384, 0);
            rainX = 0;
        }
        // The rain sweeps right at frames 182 to 245, ten shots from column 91 to 910, then back
        // left at 266 to 329, from 832 to 130, and turns random after frame 400.
        if (frame > 180 && frame < 250 && frame % 7 == 0) {
            rainX += 91;
            Rain(rainX);
        }
        if (frame > 260 && frame < 330 && frame % 7 == 0) {
            rainX -= 78;
            Rain(rainX);
        }
        if (frame > 400 && frame % 7 == 0) {
            rainX = ObjectHelpers::Random() % 800;
            Rain(rainX);
        }
        if (frame > 600) {
            StartPhase(0);
            // movingRight is still 1 from the phase start, so this steps it 4 to the right.
            x += movingRight ? 4.0f : -4.0f;
        }
    }
    boxLeft = x - 60.0f;
    boxRight = x + 60.0f;
    boxTop = y - static_cast<float>(halfHeight);
    boxBottom = y + static_cast<float>(halfHeight);
}

void ChuubosuSaboten::Act() {
    // Its harm is its own: she is hurt when her centre lies inside its box.
    if (boxLeft < player.lastX && player.lastX < boxRight && boxTop < player.lastY &&
        player.lastY < boxBottom) {
        player.Damage(1);
    }
    CheckDefeat();
}

void ChuubosuSaboten::DrawSprite() {
    if (animFrame >= 20) animFrame = 0;
    const float h = static_cast<float>(halfHeight);
    DrawBody(SpriteSlots::kSabakuEnemy, 37.0f * static_cast<float>(animFrame / 4), 0.0f, 37.0f,
             static_cast<float>(halfHeight / 2), 60.0f, h, 120.0f, 2.0f * h);
}
