/*
 * Runs a phase loop on dir and frame: after 130 frames of creeping left it picks one of three
 * attacks at random, and each attack ends in StartPhase(0). Every pick re-arms the magic it
 * carries (id 23). Act does the map test and the defeat check, and DrawSprite shows a walk cycle
 * only in dir 0.
 */
#include "game/objects/midbosses/ChuubosuSiroma.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

namespace {

constexpr int32_t kPattern = 9;
constexpr int32_t kFallAngle = 19384;

void Fall(float x, int32_t angle) {
    objectManager.CreateObject(x, gameCamera.y - 70.0f, EnemyBullet::kKind, kPattern, 5.0f, angle, 0);
}

// For a non-negative draw, this is a column 0 to 899 right of the view's left edge.
float RandomColumn() { return gameCamera.x + static_cast<float>(ObjectHelpers::Random() % 900); }

// The falling shot of her own kind (23), straight down from over the view.
void DropPlayerShot(float x) { objectManager.CreatePlayerBullet(x, gameCamera.y - 70.0f, 23, 23, 16384, 1); }

}  // namespace

ChuubosuSiroma::ChuubosuSiroma() : ChuubosuBase(kKind, 200, 50, 60, 120, 23) { fixedBox = 1; }

void ChuubosuSiroma::Move() {
    vx = -0.2f;
    x += vx;
    if (dir == 0 && frame > 130) {
        StartPhase(ObjectHelpers::Random() % 3 + 1);
        angle = 0;
        magicId = 23;
        carriesMagic = 1;
    }
    if (dir == 1) {
        if (frame == 0) ObjectHelpers::Effect(x, y, 9, 0, 0);
        // Frames 54 to 198 give 25 shots.
        if (frame > 50 && frame % 6 == 0) Fall(RandomColumn(), kFallAngle);
        if (frame == 180) DropPlayerShot(x);
        if (frame >= 200) StartPhase(0);
    }
    if (dir == 2) {
        if (frame == 60) {
            // Fifteen shots 90 apart, from x - 710 to x + 550.
            for (int32_t k = 1; k <= 15; ++k) Fall(x - 800.0f + 90.0f * static_cast<float>(k), kFallAngle);
        }
        if (frame >= 90) StartPhase(0);
    }
    if (dir == 3) {
        if (frame == 30) ObjectHelpers::Effect(x, y, 10, 0, 0);
        if (frame > 50 && frame % 6 == 0) {
            // The angle's draw comes before the column's.
            const int32_t a = 21384 - ObjectHelpers::Random() % 10000;
            Fall(RandomColumn(), a);
        }
        if (frame == 180) DropPlayerShot(x);
        if (frame >= 220) StartPhase(0);
    }
}

void ChuubosuSiroma::Act() {
    HitMap();
    CheckDefeat();
}

void ChuubosuSiroma::DrawSprite() {
    int32_t col;
    if (dir == 0) {
        if (animFrame >= 36) animFrame = 0;
        col = animFrame / 9 + (vx > 0.0f ? 7 : 0);
    } else {
        // Outside dir 0 the pose is held: animFrame 10 gives column 5, or 12 when vx > 0.
        animFrame = 10;
        col = animFrame / 10 + (vx > 0.0f ? 11 : 4);
    }
    DrawBody(SpriteSlots::kMahoutukai, 51.0f * static_cast<float>(col), 640.0f, 51.0f, 80.0f, 102.0f, 185.0f,
             204.0f, 320.0f);
}
