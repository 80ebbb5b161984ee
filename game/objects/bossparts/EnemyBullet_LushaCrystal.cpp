/*
 * A turret crystal with 999 hp. Its Move fires according to param4, and its Act removes it when a
 * great swing comes near. With param4 0 it waits until frame 120, then fires a kind-418 shot at
 * speed 7 and a random angle every second frame, and an aimed one at speed 4 every twentieth
 * frame. With param4 1 it fires a pattern-23 shot at speed 3 every tenth frame, turning 5234 units
 * each time.
 */
#include "game/objects/bossparts/EnemyBullet_LushaCrystal.h"

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bossparts/EnemyBullet_LushaEventBullet.h"
#include "game/objects/casters/CasterFrame.h"

namespace {
constexpr int32_t kSpiralPattern = 23;
constexpr int32_t kSpiralTurn = 5234;
constexpr int32_t kFirstShotFrame = 120;
constexpr float kSwingReachBeyondRadius = 50.0f;
}  // namespace

EnemyBullet_LushaCrystal::EnemyBullet_LushaCrystal() {
    kind = kKind;
    hp = 999.0f;
    hitRadius = 40;
    halfWidth = 40;
    halfHeight = 80;
    killable = 1;
    alwaysActive = 1;
    removeWhenFar = 1;
}

void EnemyBullet_LushaCrystal::Move() {
    if (param4 == 0) {
        if (frame < kFirstShotFrame) return;
        if (frame % 2 == 0) {
            objectManager.CreateObject(x, y, EnemyBullet_LushaEventBullet::kKind, 0, 7.0f,
                                       ShotHelpers::RandomAngle(), 0);
        }
        if (frame % 20 == 0) {
            angle = CasterFrame::AngleToPlayer(*this);
            objectManager.CreateObject(x, y, EnemyBullet_LushaEventBullet::kKind, 0, 4.0f, angle, 0);
        }
    } else if (param4 == 1) {
        if (frame % 10 != 0) return;
        // Kept on the circle so a long-lived spiral never overflows its angle.
        angle = ShotHelpers::Wrap(ShotHelpers::AddAngle(angle, kSpiralTurn));
        CasterFrame::Shot(x, y, kSpiralPattern, 3.0f, angle, 0);
    }
}

void EnemyBullet_LushaCrystal::Act() {
    // Every great swing in reach counts, and none is used up by it.
    const float reach = static_cast<float>(hitRadius) + kSwingReachBeyondRadius;
    auto& shots = objectManager.playerBullets;
    // The index is a reference to the manager's shared bulletScanIndex, so each step of the scan
    // is written straight into that field.
    uint32_t& i = objectManager.bulletScanIndex;
    for (i = 0; i < shots.size(); ++i) {
        const cPlayerBullet* shot = shots[i];
        if (!shot->active || shot->kind != cPlayerBullet::kGreatSwing) continue;
        const float dx = shot->x - x;
        const float dy = shot->y - y;
        if (dx * dx + dy * dy >= reach * reach) continue;
        // Each swing found adds its own 11 hit-stop frames, shake, sound and effect, so two swings
        // in reach on one frame add 22.
        stagePlay.hitStopFrames += 11;
        stageServices.cameraShake(3.0f, 5);
        ObjectHelpers::Sound("SE/bossbrake.wav");
        ObjectHelpers::Effect(x, y, 10, 0, 0);
        remove = 1;
    }
}

void EnemyBullet_LushaCrystal::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kParticle, 0.0f, 359.0f, 63.0f, 144.0f, x - 31.0f, y - 72.0f);
}
