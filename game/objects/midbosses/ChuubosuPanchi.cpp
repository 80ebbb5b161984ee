/*
 * Runs a three-phase cycle on phase and frame: Move waits 60 frames, walks with MoveFall for 600,
 * then stands and punches until frame 300 before waiting again. Act does the map test and the
 * defeat check. DrawSprite picks its strip from phase and the sign of vx.
 */
#include "game/objects/midbosses/ChuubosuPanchi.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

ChuubosuPanchi::ChuubosuPanchi() : ChuubosuBase(kKind, 30, 85, 40, 80, 8) { fixedBox = 1; }

void ChuubosuPanchi::Move() {
    // Each phase block runs in the same call as the one that hands over to it, so the first
    // walking frame already falls, with frame 0.
    if (phase == 0 && frame >= 60) {
        phase = 1;
        frame = 0;
        magicId = 18;
    }
    if (phase == 1) {
        MoveFall();
        if (frame >= 600) {
            phase = 2;
            frame = 0;
        }
    }
    if (phase == 2) {
        if (frame == 1) vx = player.lastX >= x ? 8.0f : -8.0f;
        // An aim is drawn every frame, whether or not a punch goes out.
        angle = vx > 0.0f ? ObjectHelpers::Random() % 20000 - 10000 : ObjectHelpers::Random() % 20000 + 22768;
        // Frames 90, 105, ... 285 give fourteen punches, each sent at the angle drawn above.
        if (frame >= 90 && frame <= 299 && frame % 15 == 0) {
            ObjectHelpers::Sound("SE/windshot.wav");
            objectManager.CreateObject(x, y, EnemyBullet::kKind, 5, 6.0f, angle, 0);
        }
        if (frame >= 300) {
            phase = 0;
            frame = 0;
        }
    }
    // The box is fixed for the shot test: it is kept in step here.
    UpdateBox();
}

void ChuubosuPanchi::Act() {
    HitMap();
    CheckDefeat();
}

void ChuubosuPanchi::DrawSprite() {
    int32_t col;
    float v;
    if (phase <= 1) {
        if (animFrame >= 30) animFrame = 0;
        col = animFrame / 5 + (vx >= 0.0f ? 6 : 0);
        v = 341.0f;
    } else {
        if (animFrame >= 35) animFrame = 0;
        col = animFrame / 5 + (vx >= 0.0f ? 7 : 0);
        v = 453.0f;
    }
    DrawBody(SpriteSlots::kCommonEnemy, 112.0f * static_cast<float>(col), v, 112.0f, 112.0f, 112.0f, 132.0f,
             224.0f, 224.0f);
}
