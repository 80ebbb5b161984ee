/*
 * The skull mid-boss bobs up and down near the map bottom while dir runs its phases. After
 * resting, phase 1 fires leftward pairs, phase 2 fires a turning fan, and phase 3 fires aimed
 * five-shot spreads. Act runs an extra shot test, then the defeat check.
 */
#include "game/objects/midbosses/ChuubosuKimokuro.h"

#include <initializer_list>

#include "game/core/SpriteSlots.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"

namespace {

constexpr int32_t kPattern = 23;

void Shot(float x, float y, float speed, int32_t angle) {
    objectManager.CreateObject(x, y, EnemyBullet::kKind, kPattern, speed, angle, 0);
}

}  // namespace

ChuubosuKimokuro::ChuubosuKimokuro() : ChuubosuBase(kKind, 105, 140, 158, 166, 1) {}

void ChuubosuKimokuro::Move() {
    const float mapH = static_cast<float>(mapBase.height);
    // Within 140 pixels of the bottom it turns upward, and above 600 it turns down. vy changes by
    // 0.02 per frame up to ±1.5, so a full reversal takes 150 frames.
    if (y > mapH - 140.0f) sinking = 0;
    if (y < mapH - 600.0f) sinking = 1;
    if (!sinking) {
        if (vy > -1.5f) vy -= 0.02f;
    } else if (vy < 1.5f) {
        vy += 0.02f;
    }
    y += vy;
    // It rests until frame 131, then picks phase 1, 2 or 3.
    if (dir == 0 && frame > 130) {
        StartPhase(ObjectHelpers::Random() % 3 + 1);
        angle = 0;
    }
    if (dir == 1) {
        // Pairs go out at frames 36 to 204, every 6 frames: 29 pairs. One shot starts 140 pixels
        // above the centre and one 140 below, both at angle 32768.
        if (frame > 30 && frame % 6 == 0) {
            ObjectHelpers::Sound("SE/darkshot.wav");
            Shot(x + 100.0f, y - 140.0f, 4.0f, 32768);
            Shot(x + 100.0f, y + 140.0f, 4.0f, 32768);
        }
        if (frame >= 210) StartPhase(0);
    }
    if (dir == 2) {
        if (frame == 10) ObjectHelpers::Effect(x, y, 10, 0, 0);
        // Frames 32 to 216, every 4 frames, give 47 shots whose angles advance by 1400 each:
        // 65800, about one full turn. fanAngle is not reset when a phase starts, so the fan
        // continues from its last value.
        if (frame > 30 && frame % 4 == 0) {
            ObjectHelpers::Sound("SE/darkshot.wav");
            fanAngle += 1400;
            Shot(x, y + 100.0f, 5.0f, fanAngle);
        }
        if (frame >= 220) StartPhase(0);
    }
    if (dir == 3) {
        if (frame == 10) ObjectHelpers::Effect(x, y, 10, 0, 0);
        if (frame % 5 == 0) ObjectHelpers::Effect(x, y, 57, 5, ObjectHelpers::Random() * 2);
        // Spreads go out at frames 60, 120, 180, 240 and 300, each with shots at the aim and ±1000
        // and ±2000 from it. The frame-300 spread fires before the phase ends on that same frame.
        if (frame >= 60 && frame <= 300 && frame % 60 == 0) {
            ObjectHelpers::Sound("SE/darkshot.wav");
            fanAngle = AimFrom(x, y);
            for (int32_t d : {0, -1000, 1000, -2000, 2000}) Shot(x, y, 11.0f, fanAngle + d);
        }
        if (frame >= 300) StartPhase(0);
    }
}

void ChuubosuKimokuro::Act() {
    // Its shot test runs once more here, in place of any map contact.
    HitShots();
    // Defeat is checked after the extra shot test, so a kill from either test ends the fight this
    // frame.
    CheckDefeat();
}

void ChuubosuKimokuro::DrawSprite() {
    // Five cells of 7 counts each. Row 83 is used at rest and row 898 in any attack.
    if (animFrame >= 35) animFrame = 0;
    DrawBody(SpriteSlots::kMizuumiEnemy, 78.0f * static_cast<float>(animFrame / 7), dir == 0 ? 83.0f : 898.0f,
             78.0f, 83.0f, 158.0f, 166.0f, 316.0f, 332.0f);
}
