/*
 * Drives the dark Hina copy through a rest and three attacks in dir, like the other copies. Unlike
 * them, it falls under MoveFall in every phase and turns its walk into look at the end of Move. A
 * vx of zero keeps the previous look.
 */
#include "game/objects/bossparts/DarkHina.h"

#include "game/core/SpriteSlots.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/bossparts/DarkCopyFrame.h"
#include "game/objects/rabbits/MurasakiUsagi.h"
#include "game/objects/rabbits/NormalUsagi.h"

using namespace DarkCopyFrame;

namespace {

constexpr int32_t kRestLength = 60;
constexpr int32_t kScatter = 1;
constexpr int32_t kWindFan = 2;
constexpr int32_t kRabbits = 3;

// clang-format off
constexpr Pose kPoses[] = {
    {0, 28, 7, 0, 28, 0, 28, 66, 14, 33, 28, 66},
    {2, 36, 6, 0, 44, 66, 44, 66, 22, 36, 44, 66},
    {3, 36, 6, 0, 44, 132, 44, 66, 22, 36, 44, 66},
    {6, 20, 5, 0, 30, 198, 30, 69, 15, 35, 30, 69},
    {7, 20, 5, 4, 30, 198, 30, 69, 15, 35, 30, 69},
};
// clang-format on

}  // namespace

DarkHina::DarkHina() {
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
    // maxFall stays zero until the first rest frame raises it to 5, where it then stays.
    maxFall = 0.0f;
}

void DarkHina::Move() {
    MoveFall();
    // Every phase starts by walking away from her.
    if (frame == 1) vx = PlayerLeft(*this) ? 2.0f : -2.0f;
    switch (dir) {
        case kRest:
            maxFall = 5.0f;
            if (Rest(*this, kRestLength)) dir = ObjectHelpers::Random() % 3 + 1;
            break;
        case kScatter:
            Arm(*this, 16);
            if (frame == 1) vx = PlayerLeft(*this) ? 4.0f : -4.0f;
            if (frame == 60) vy = -13.0f;
            if (frame == 90) {
                ObjectHelpers::Voice("voice/h_jump02.wav");
                // 5041 × 13 = 65533, so the thirteen shots spread almost evenly over one full
                // turn, starting one step past angle 0.
                for (int32_t k = 1; k <= 13; ++k) Shot(*this, 18, 2.0f, 5041 * k);
            }
            EndAfter(*this, 255);
            break;
        case kWindFan:
            Arm(*this, 6);
            if (frame == 1) vx = 0.0f;
            if (frame == 20) vy = -7.0f;
            if (frame == 60) {
                ObjectHelpers::Voice("voice/h_magic01.wav");
                // param3 serves as the fan's turning angle. The same frame adds 6000 before
                // shooting, so the first shot goes at -10384.
                param3 = -16384;
            }
            // Shots come on frames 60, 80, ... 300, thirteen in all. The last is at -16384 + 13 ×
            // 6000 = 61616, so the fan turns more than once around.
            if (frame >= 60 && frame % 20 == 0) {
                ObjectHelpers::Sound("SE/windshot.wav");
                param3 += 6000;
                Shot(*this, 29, 3.0f, param3);
            }
            EndAfter(*this, 310);
            break;
        case kRabbits:
            Arm(*this, 4);
            if (frame == 1) vx = PlayerLeft(*this) ? 4.0f : -4.0f;
            if (frame == 60) vy = -10.0f;
            if (frame == 120) {
                ObjectHelpers::Sound("SE/puni.wav");
                objectManager.CreateObject(x, y, NormalUsagi::kKind, 0, 2.0f, 11, 0);
            }
            if (frame == 125) {
                ObjectHelpers::Sound("SE/puni.wav");
                objectManager.CreateObject(x, y, MurasakiUsagi::kKind, 0, 1.0f, 11, 0);
            }
            EndAfter(*this, 270);
            break;
        default:
            break;
    }
    if (vx > 0.0f) {
        // On the ground it uses looks 2/3 and in the air 6/7; the air rows share one sheet row, at
        // cells 0-3 and 4-7.
        look = onGround ? 2 : 6;
    } else if (vx < 0.0f) {
        look = onGround ? 3 : 7;
    }
}

void DarkHina::Act() {
    HitMap();
    HitShots();
    if (hp <= 0.0f) Defeat(*this, nullptr);
}

void DarkHina::DrawSprite() {
    DrawPose(*this, SpriteSlots::kHina, kPoses, 160);
    // Scale 4, moved 60 down: this is the lowest bar, drawn without a panel.
    DrawBar(*this, {4, 60, false}, gaugeShine);
}
