#include "game/core/cBossBase.h"

#include "game/core/GameRandom.h"
#include "game/core/StageServices.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"

namespace {

constexpr int32_t kMagicGetKind = 200;
constexpr int32_t kPoseSwingRight = 18;

int32_t RandomAngle() { return 2 * GameRandom::Next(); }

}  // namespace

cBossBase* currentBoss = nullptr;

void cBossBase::SetPosition(int32_t ix, int32_t iy) {
    x = static_cast<float>(ix);
    y = static_cast<float>(iy);
    boxTop = y - static_cast<float>(halfHeight);
    boxLeft = x - static_cast<float>(halfWidth);
    boxRight = x + static_cast<float>(halfWidth);
    boxBottom = y + static_cast<float>(halfHeight);
}

void cBossBase::OnCreate() {}

void cBossBase::Update() {}

void cBossBase::Collide() {}

// The map body and the gauge come with the bosses; until then they do nothing.
void cBossBase::HitMap() {}

// Every active shot hurts the boss by its own damage; a staff strike close to a boss that holds a
// magic knocks the magic out as well.
void cBossBase::HitShots() {
    auto& shots = objectManager.playerBullets;
    uint32_t& i = objectManager.bulletScanIndex;
    for (i = 0; i < shots.size(); ++i) {
        cPlayerBullet* shot = shots[i];
        if (!shot->active) continue;
        const float dx = shot->x - x;
        const float dy = shot->y - y;
        const float d2 = dx * dx + dy * dy;
        if (shot->kind == cPlayerBullet::kStaff && holdsMagic && d2 < 80.0f * 80.0f) {
            if (magicId >= 1) {
                stagePlay.hitStopFrames += 9;
                stageServices.playSe("SE/tuepoko.wav");
                objectManager.CreateEffect(x, y, 10, 0, 0);
                objectManager.CreateObject(x, y, kMagicGetKind, magicId,
                                           player.anim == kPoseSwingRight ? 3.0f : -3.0f, 600, 0);
                --shot->hitsLeft;
                holdsMagic = 0;
                magicId = 0;
            }
            Damage(1);
        }
        if (shot->kind == cPlayerBullet::kFire && d2 < 20.0f * 20.0f) {
            shot->active = 0;
            Damage(shot->damage);
        }
        const float reach = static_cast<float>(hitRadius + shot->radius);
        if (shot->active && shot->damage > 0 && d2 <= reach * reach) {
            if (invincibleFrames <= 0) --shot->hitsLeft;
            Damage(shot->damage);
        }
    }
}

void cBossBase::Damage(int32_t amount) {
    if (invincibleFrames > 0) return;
    hp -= static_cast<float>(amount);
    for (int32_t k = 0; k < 6; ++k) objectManager.CreateEffect(x, y, 12, 4, RandomAngle());
    for (int32_t k = 0; k < 5; ++k) objectManager.CreateEffect(x, y, 40, 6, RandomAngle());
    stageServices.playSe("SE/bossdamage.wav");
    invincibleFrames = 15;
}

void cBossBase::DrawFrame() {}

void cBossBase::DrawSprite() {}

void cBossBase::DrawHpGauge() {}

void cBossBase::OnGaugeFill() {}

void cBossBase::Spare() {}

void cBossBase::SpareWithArgs(int32_t /*a*/, int32_t /*b*/, int32_t /*c*/) {}

void cBossBase::LoadVoices() {}
