/*
 * The monster mid-boss cycles through phases held in dir. Phase 0 rests, then picks phase 1 (a
 * spiral of shots with one jump) or phase 2 (puffs, then three aimed bursts). Each phase ends by
 * returning to phase 0. Act only checks for defeat.
 */
#include "game/objects/midbosses/ChuubosuKaijuu.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

namespace {

constexpr int32_t kPattern = 16;

// Four shots per burst, at frames 200 to 260, 320 to 380 and 440 to 500 in steps of 20: twelve in
// all.
bool InBurst(int32_t f) {
    return f % 20 == 0 && ((f >= 200 && f <= 260) || (f >= 320 && f <= 380) || (f >= 440 && f <= 500));
}

}  // namespace

ChuubosuKaijuu::ChuubosuKaijuu() : ChuubosuBase(kKind, 60, 40, 60, 50, 8) {}

void ChuubosuKaijuu::Move() {
    // It rests until frame 181, then picks phase 1 or 2.
    if (dir == 0 && frame > 180) {
        StartPhase(ObjectHelpers::Random() % 2 + 1);
        angle = 0;
        // From the first attack on, the magic it carries is 1 rather than the constructor's 8.
        magicId = 1;
        carriesMagic = 1;
    }
    if (dir == 1) {
        // The gap falls somewhere from 15000 to 31999.
        if (frame == 0) gapAngle = ObjectHelpers::Random() % 17000 + 15000;
        if (frame % 10 == 0) {
            // Trace with gapAngle 20000: shots go out at 1600 to 20800 (13 shots). The jump then
            // gives 29800, and shots continue at 31400 up to 66600 (23 shots), for 36 in all. The
            // shot past 65536 still fires before the phase ends.
            angle += kSpiralStep;
            objectManager.CreateObject(x, y, EnemyBullet::kKind, kPattern, 0.01f, angle, 0);
            ObjectHelpers::Sound("SE/magic_fire.wav");
            if (angle > gapAngle) {
                angle += kGap;
                gapAngle = 70000;  // beyond any angle: one gap a spiral
            }
            if (angle > 65536) StartPhase(0);
        }
    }
    if (dir == 2) {
        if (frame < 200 && frame % 10 == 0) {
            // Puffs every 10 frames for the first 200 frames, before the first burst.
            ObjectHelpers::Effect(x - 30.0f, y, 33, 3, ObjectHelpers::Random() * 2);
        }
        if (InBurst(frame)) {
            // Aimed from 25 pixels above its centre, while the shot leaves from 20 above.
            angle = AimFrom(x, y - 25.0f);
            ObjectHelpers::Sound("SE/magic_fire.wav");
            objectManager.CreateObject(x, y - 20.0f, EnemyBullet::kKind, kPattern, 0.04f, angle, 0);
        }
        if (frame > 600) StartPhase(0);
    }
}

// No map contact; only the defeat check.
void ChuubosuKaijuu::Act() { CheckDefeat(); }

void ChuubosuKaijuu::DrawSprite() {
    // True when the heroine is to its left.
    const bool herLeft = x > player.lastX;
    int32_t col;
    if (dir == 0) {
        // At rest it cycles two cells of 9 counts each. While attacking, animFrame is pinned at
        // 17, which gives column 3 or 7.
        if (animFrame >= 18) animFrame = 0;
        col = animFrame / 9 + (herLeft ? 4 : 0);
    } else {
        animFrame = 17;
        col = animFrame / 9 + (herLeft ? 2 : 6);
    }
    DrawBody(SpriteSlots::kSabakuEnemy, 35.0f * static_cast<float>(col), 425.0f, 35.0f, 35.0f, 70.0f, 70.0f,
             140.0f, 140.0f);
}
