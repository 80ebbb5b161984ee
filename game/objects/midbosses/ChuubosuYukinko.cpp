/*
 * Sways between x 200 and 1000, and after 90 frames in dir 0 picks one of three attacks at random,
 * re-arming its magic (id 3) each time. Act only checks defeat and runs no map test.
 */
#include "game/objects/midbosses/ChuubosuYukinko.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "game/objects/hazards/FieldWind.h"

ChuubosuYukinko::ChuubosuYukinko() : ChuubosuBase(kKind, 40, 40, 60, 50, 8) {}

void ChuubosuYukinko::Move() {
    // Past either bound, vx is pulled 0.02 a frame toward 2 the other way, so turning from 2 to -2
    // takes 200 frames.
    if (x > 1000.0f && vx > -2.0f) vx -= 0.02f;
    if (x < 200.0f && vx < 2.0f) vx += 0.02f;
    x += vx;
    if (dir == 0 && frame > 90) {
        const int32_t r = ObjectHelpers::Random();
        StartPhase(r % 3 + 1);
        angle = 0;
        magicId = 3;
        carriesMagic = 1;
    }
    if (dir == 1) {
        if (frame == 60) {
            // Shots go at angles 3640 through 65520, 3640 apart.
            for (int32_t i = 1; i <= kRingShots; ++i)
                objectManager.CreateObject(x, y, EnemyBullet::kKind, 4, 1.0f, kRingStep * i, 900);
        }
        if (frame >= 200) StartPhase(0);
    }
    if (dir == 2) {
        // Frames 70 to 270 give 21 aimed shots.
        if (frame > 60 && frame < 280 && frame % 10 == 0) {
            angle = AimFrom(x, y);
            objectManager.CreateObject(x, y, EnemyBullet::kKind, 4, 2.0f, angle, 1200);
        }
        if (frame >= 520) StartPhase(0);
    }
    if (dir == 3) {
        if (frame == 60) objectManager.CreateObject(x, y, FieldWind::kKind, 0, -0.1f, 0, 500);
        if (frame >= 400) StartPhase(0);
    }
}

void ChuubosuYukinko::Act() { CheckDefeat(); }

void ChuubosuYukinko::DrawSprite() {
    if (animFrame >= 18) animFrame = 0;
    // animFrame 0 to 17 picks one of two cells, 30 apart.
    const float step = 30.0f * static_cast<float>(animFrame / 9);
    const float u = (x < player.lastX ? 204.0f : 144.0f) + step;
    DrawBody(SpriteSlots::kYukiEnemy, u, 41.0f, 30.0f, 41.0f, 60.0f, 82.0f, 120.0f, 164.0f);
}
