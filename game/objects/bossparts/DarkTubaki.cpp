/*
 * Drives the dark Tubaki copy. It faces the heroine at the start of every Move, rests for 90
 * frames homing on her, then drills, raises a push field or fires a fan. The attack phases move it
 * by adding vx and vy to x and y directly instead of through MoveHoming, and they override the
 * facing with looks 10 and 11.
 */
#include "game/objects/bossparts/DarkTubaki.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bossparts/DarkCopyFrame.h"
#include "game/objects/bossparts/EnemyBullet_OutMove.h"
#include "game/objects/bossparts/Tubaki_Drill.h"

using namespace DarkCopyFrame;

namespace {

constexpr int32_t kRestLength = 90;
constexpr int32_t kDrills = 1;
constexpr int32_t kPushField = 2;
constexpr int32_t kFireFan = 3;

// clang-format off
constexpr Pose kPoses[] = {
    {0, 28, 7, 0, 40, 0, 40, 64, 20, 32, 40, 64},
    {4, 20, 5, 0, 40, 128, 40, 66, 20, 33, 40, 66},
    {5, 20, 5, 4, 40, 128, 40, 66, 20, 33, 40, 66},
    {10, 16, 4, 4, 40, 194, 40, 64, 20, 32, 40, 64},
    {11, 16, 4, 0, 40, 194, 40, 64, 20, 32, 40, 64},
};
// clang-format on

// The wind gathering before the field and the fan.
void Gather(const cEnemyObjectBase& o) {
    // Wind effects come on frames 0, 6, ... 36, and a single burst effect at 90, before the
    // attacks fire at 120.
    if (o.frame < 40 && o.frame % 6 == 0) ObjectHelpers::Effect(o.x, o.y, 40, 4, ShotHelpers::RandomAngle());
    if (o.frame == 90) ObjectHelpers::Effect(o.x, o.y, 9, 0, 0);
}

}  // namespace

DarkTubaki::DarkTubaki() {
    kind = kKind;
    hp = 75.0f;
    coins = 75.0f;
    hitRadius = 15;
    halfWidth = 20;
    halfHeight = 30;
    harmful = 1;
    bounceTop = 1;
    killable = 1;
    alwaysActive = 1;
    maxFall = 0.0f;
}

void DarkTubaki::Move() {
    if (PlayerLeft(*this)) {
        look = 5;
    } else if (PlayerRight(*this)) {
        look = 4;
    }
    switch (dir) {
        case kRest:
            vx = 2.3f;
            MoveHoming(1300);
            if (Rest(*this, kRestLength)) dir = ObjectHelpers::Random() % 3 + 1;
            break;
        case kDrills:
            Arm(*this, 3);
            if (frame <= 110) {
                vy = player.lastY < y ? -2.0f : 2.0f;
                // It backs away from her.
                if (player.lastX < x + 20.0f) {
                    vx = 1.0f;
                    look = 10;
                }
                if (PlayerRight(*this)) {
                    vx = -1.0f;
                    look = 11;
                }
            } else {
                // After frame 110 it stops rising or sinking but keeps its last vx.
                vy = 0.0f;
            }
            if (frame == 120) {
                ObjectHelpers::Effect(x, y, 35, 0, ShotHelpers::RandomAngle());
                ObjectHelpers::Sound("SE/freeze.wav");
                ObjectHelpers::Voice("voice/tu_magic02.wav");
            }
            if (frame >= 130 && frame % 5 == 0) {
                // The pair starts 20 either side and spreads by 40 every 5 frames.
                const float d = static_cast<float>(8 * frame - 1060);
                objectManager.CreateObject(x + d, y + 20.0f, Tubaki_Drill::kKind, 0, 0.0f, 0, 0);
                objectManager.CreateObject(x - d, y + 20.0f, Tubaki_Drill::kKind, 0, 0.0f, 0, 0);
            }
            y += vy;
            x += vx;
            EndAfter(*this, 270);
            break;
        case kPushField:
            Arm(*this, 22);
            Gather(*this);
            if (frame == 120) {
                ObjectHelpers::Sound("SE/windshot.wav");
                objectManager.CreateObject(x, y, EnemyBullet_OutMove::kKind, 1, 3.8f, Aimed(*this), 1);
            }
            // Here it moves toward her: with her left of x + 7 it goes left, with her right of x
            // it goes right, and when both hold the right wins.
            if (player.lastX < x + 7.0f) {
                vx = -1.7f;
                look = 10;
            }
            if (PlayerRight(*this)) {
                vx = 1.7f;
                look = 11;
            }
            x += vx;
            EndAfter(*this, 240);
            break;
        case kFireFan:
            Arm(*this, 1);
            Gather(*this);
            if (frame == 120) {
                ObjectHelpers::Voice("voice/tu_magic01.wav");
                const int32_t a = Aimed(*this);
                ObjectHelpers::Sound("SE/magic_fire.wav");
                // Seven shots, from the aim less 4000 to the aim plus 8000, in steps of 2000.
                for (int32_t k = 0; k <= 6; ++k) Shot(*this, 1, 2.3f, a - 4000 + 2000 * k);
            }
            // It creeps toward her at 0.5 a frame, both while the fan charges and after it fires.
            if (PlayerLeft(*this)) {
                vx = -0.5f;
                look = 10;
            } else if (PlayerRight(*this)) {
                vx = 0.5f;
                look = 11;
            }
            x += vx;
            EndAfter(*this, 250);
            break;
        default:
            break;
    }
}

void DarkTubaki::Act() {
    HitShots();
    if (hp <= 0.0f) Defeat(*this, "voice/tu_damage03.wav");
}

void DarkTubaki::DrawSprite() {
    DrawPose(*this, SpriteSlots::kTubaki, kPoses, 160);
    // Scale 3 with coins 75 gives a 225-pixel bar, drawn 30 below the top row.
    DrawBar(*this, {3, 30, false}, gaugeShine);
}
