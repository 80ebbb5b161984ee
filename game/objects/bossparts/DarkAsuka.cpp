/*
 * Drives the dark Asuka copy as a phase machine in dir: a friction rest, then a randomly picked
 * attack, each timed by frame and closed by EndAfter back to rest. DarkCopyFrame supplies the
 * shared rest, arming, aiming, shots and drawing. Look is set at the end of every Move from vx,
 * and DrawSprite restarts the animation whenever look changes.
 */
#include "game/objects/bossparts/DarkAsuka.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bossparts/DarkCopyFrame.h"

using namespace DarkCopyFrame;

namespace {

constexpr int32_t kRestLength = 50;
constexpr int32_t kDash = 1;
constexpr int32_t kChargedShot = 2;
constexpr int32_t kJumpShots = 3;

// clang-format off
constexpr Pose kPoses[] = {
    {0, 28, 7, 0, 28, 0, 28, 70, 14, 39, 28, 70},
    {2, 30, 5, 0, 66, 70, 66, 66, 33, 35, 67, 66},
    {3, 30, 5, 0, 66, 136, 67, 66, 33, 35, 66, 66},
    {8, 16, 4, 0, 32, 276, 32, 78, 16, 46, 32, 78},
    {9, 16, 4, 4, 32, 276, 32, 78, 16, 46, 32, 78},
};
// clang-format on

// The sparkles while the copy gathers its magic.
void Gather(const cEnemyObjectBase& o) {
    // Sparkles appear on frames 18, 21, ... 57, that is every third frame strictly between 15 and
    // 60.
    if (o.frame % 3 == 0 && o.frame > 15 && o.frame < 60) {
        ObjectHelpers::Effect(o.x, o.y, 13, 6, ShotHelpers::RandomAngle());
    }
}

}  // namespace

DarkAsuka::DarkAsuka() {
    kind = kKind;
    hp = 50.0f;
    coins = 50.0f;
    hitRadius = 15;
    halfWidth = 20;
    halfHeight = 30;
    harmful = 1;
    bounceTop = 1;
    killable = 1;
    alwaysActive = 1;
    maxFall = 5.0f;
}

void DarkAsuka::Move() {
    switch (dir) {
        case kRest:
            MoveFriction();
            // Rest has already reset frame to 0, so the chosen attack (from Random() % 3 + 1)
            // counts its frames from the start.
            if (Rest(*this, kRestLength)) dir = ObjectHelpers::Random() % 3 + 1;
            break;
        case kDash:
            Arm(*this, 20);
            MoveFall();
            if (frame == 50) ObjectHelpers::Voice("voice/a_eisyou04.wav");
            if (frame == 120) vy = -13.0f;
            // Three dashes toward the heroine's side. harmful stays set until the next rest clears
            // it, and vx is left for the rest's friction to wear down.
            if (frame == 80 || frame == 160 || frame == 240) {
                vx = PlayerLeft(*this) ? -6.0f : 6.0f;
                harmful = 1;
            }
            if (frame >= 30) {
                if (frame % 5 == 0) ObjectHelpers::Effect(x, y, 56, 1, 0);
                if (frame % 10 == 0) ObjectHelpers::Sound("SE/biribiri.wav");
            }
            EndAfter(*this, 270);
            break;
        case kChargedShot:
            Arm(*this, 8);
            Gather(*this);
            if (frame == 70) {
                ObjectHelpers::Voice("voice/a_eisyou02.wav");
                ObjectHelpers::Effect(x, y, 67, 0, 0);
                ObjectHelpers::Sound("SE/charge01.wav");
                ObjectHelpers::Effect(x, y, 9, 0, 0);
            }
            if (frame == 80) {
                Shot(*this, 11, 8.0f, Aimed(*this));
                ObjectHelpers::Sound("SE/shot_m.wav");
            }
            EndAfter(*this, 230);
            break;
        case kJumpShots:
            Arm(*this, 24);
            Gather(*this);
            if (frame == 70) {
                vy = -13.0f;  // taken when the rest moves her again
                ObjectHelpers::Effect(x, y, 67, 0, 0);
                ObjectHelpers::Sound("SE/charge01.wav");
                ObjectHelpers::Effect(x, y, 9, 0, 0);
            }
            if (frame == 100 || frame == 130) {
                // Two slow shots, each aimed at her position on its own frame.
                Shot(*this, 21, 3.0f, Aimed(*this));
                ObjectHelpers::Sound("SE/shot_m.wav");
            }
            EndAfter(*this, 230);
            break;
        default:
            break;
    }
    if (vx > 0.0f) {
        look = 2;
    } else if (vx < 0.0f) {
        look = 3;
    } else {
        // Standing still, it faces her with look 8 or 9. By the pose table these share one sheet
        // row and differ only in cell (0-3 or 4-7).
        look = PlayerLeft(*this) ? 8 : 9;
    }
}

void DarkAsuka::Act() {
    HitMap();
    HitShots();
    if (hp <= 0.0f) Defeat(*this, "voice/a_damage02.wav");
}

void DarkAsuka::DrawSprite() {
    if (look != prevLook) animFrame = 0;
    DrawPose(*this, SpriteSlots::kAsuka, kPoses, 188);
    // Scale 4 with coins 50 gives a 200-pixel bar, the top row, drawn with the panel behind it.
    DrawBar(*this, {4, 0, true}, gaugeShine);
    prevLook = look;
}
