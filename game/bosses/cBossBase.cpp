#include "game/bosses/cBossBase.h"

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

// The map, shot and damage bodies and the gauge come with the bosses; until then they do nothing.
void cBossBase::HitMap() {}

void cBossBase::HitShots() {}

void cBossBase::Damage(int32_t /*amount*/) {}

void cBossBase::DrawFrame() {}

void cBossBase::DrawSprite() {}

void cBossBase::DrawHpGauge() {}

void cBossBase::OnGaugeFill() {}

void cBossBase::Spare() {}

void cBossBase::SpareWithArgs(int32_t /*a*/, int32_t /*b*/, int32_t /*c*/) {}

void cBossBase::LoadVoices() {}
