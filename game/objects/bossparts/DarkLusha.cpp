/*
 * Drives the dark Lusha copy: every phase homes on the heroine at a set speed, and each ended rest
 * counts param4 up until the copy removes itself. Its blast pushes the heroine's own velocity, and
 * its pillars are spawned as separate objects. Only shot hits are checked, and no bar is drawn.
 */
#include "game/objects/bossparts/DarkLusha.h"

#include <cmath>
#include <cstdint>

#include "game/core/SpriteSlots.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bossparts/DarkCopyFrame.h"
#include "game/objects/bossparts/EnemyBullet_Hinahasira.h"

using namespace DarkCopyFrame;

namespace {

constexpr int32_t kRestLength = 60;
constexpr int32_t kBlast = 1;
constexpr int32_t kPillars = 2;
constexpr int32_t kLastPhaseChange = 6;
constexpr float kBlastReach = 600.0f;
constexpr float kBlastSpeedLimit = 15.0f;

// clang-format off
constexpr Pose kPoses[] = {
    {0, 45, 5, 0, 100, 100, 100, 100, 50, 50, 100, 100},
    {2, 45, 5, 0, 100, 300, 100, 100, 50, 50, 100, 100},
    {3, 45, 5, 0, 100, 200, 100, 100, 50, 50, 100, 100},
};
// clang-format on

void Pillar(float x) {
    objectManager.CreateObject(x, gameCamera.y, EnemyBullet_Hinahasira::kKind, 0, 0.0f, 0, 0);
}

}  // namespace

DarkLusha::DarkLusha() {
    kind = kKind;
    hp = 10.0f;
    coins = 10.0f;
    hitRadius = 15;
    halfWidth = 20;
    halfHeight = 30;
    harmful = 1;
    bounceTop = 1;
    killable = 1;
    stompable = 1;
    alwaysActive = 1;
    maxFall = 0.0f;
}

void DarkLusha::Move() {
    switch (dir) {
        case kRest:
            vx = 2.5f;
            MoveHoming(1000);
            if (Rest(*this, kRestLength)) {
                // p4 comes from the object file; at the int range's top it stays (it is past the
                // last phase change all the same) instead of overflowing.
                if (param4 < INT32_MAX) ++param4;
                dir = ObjectHelpers::Random() % 2 + 1;
                // With param4 0 from the file, the rests that bring it to 1-6 each lead to an
                // attack, and the seventh rest removes it. On that last rest dir is still chosen
                // but never played.
                if (param4 > kLastPhaseChange) {
                    remove = 1;
                    for (int32_t i = 0; i < 5; ++i) ObjectHelpers::Effect(x, y, 40, 9, ShotHelpers::RandomAngle());
                }
            }
            break;
        case kBlast:
            vx = 2.1f;
            MoveHoming(1000);
            Arm(*this, 6);
            if (frame == 180 || frame == 185) {
                ObjectHelpers::Effect(x, y, 65, 0, 0);
                ObjectHelpers::Sound("SE/darklaser.wav");
            }
            // The push lasts eleven frames, 190-200, and applies only while her last x is within
            // 600 of the copy's.
            if (frame >= 190 && frame <= 200 && std::fabs(x - player.lastX) <= kBlastReach) {
                // Blown away from the copy, at any height.
                const int32_t a = Aimed(*this);
                // Each frame adds 1.2 along the angle from the copy to the heroine. The cap only
                // stops a component already at 15 or more, so a negative component is never held
                // back.
                if (player.vx < kBlastSpeedLimit) player.vx += ShotHelpers::Cos(a) * 1.2f;
                if (player.vy < kBlastSpeedLimit) player.vy += ShotHelpers::Sin(a) * 1.2f;
            }
            EndAfter(*this, 280);
            break;
        case kPillars:
            vx = 2.1f;
            MoveHoming(1000);
            Arm(*this, 4);
            if (frame == 60) {
                ObjectHelpers::Sound("SE/freeze.wav");
                // Two pillars land 240 either side of her at frame 60, then one on her at 110, all
                // spawned at the camera's y.
                Pillar(player.lastX - 240.0f);
                Pillar(player.lastX + 240.0f);
            }
            if (frame == 110) {
                ObjectHelpers::Sound("SE/freeze.wav");
                Pillar(player.lastX);
            }
            EndAfter(*this, 260);
            break;
        default:
            break;
    }
    // Facing follows the homing angle's cosine: look 2 when it is positive, 3 otherwise, including
    // straight up or down.
    look = ShotHelpers::Cos(angle) > 0.0f ? 2 : 3;
}

void DarkLusha::Act() { HitShots(); }

void DarkLusha::DrawSprite() {
    DrawPose(*this, SpriteSlots::kLusha, kPoses, 160);
    // Every sixth frame an effect appears at a random point from x-50 to x+49 across and 0-59
    // below the copy.
    if (frame % 6 == 0) {
        const int32_t dy = ObjectHelpers::Random() % 60;  // the height is drawn first
        const int32_t dx = ObjectHelpers::Random() % 100;
        ObjectHelpers::Effect(x - 50.0f + static_cast<float>(dx), y + static_cast<float>(dy), 58, 2, -16384);
    }
}
