#include "game/core/cEnemyObjectBase.h"

void cEnemyObjectBase::SetPosition(int32_t ix, int32_t iy) {
    x = spawnX = static_cast<float>(ix);
    y = spawnY = static_cast<float>(iy);
    if (halfHeight >= 20) y -= static_cast<float>(halfHeight - 20);
    UpdateBox();
}
void cEnemyObjectBase::Update() {}
void cEnemyObjectBase::Move() {}
void cEnemyObjectBase::MoveFall() {}
void cEnemyObjectBase::MoveSwingX(float) {}
void cEnemyObjectBase::MoveSwingY(float) {}
void cEnemyObjectBase::MoveHop(float) {}
void cEnemyObjectBase::MoveWave() {}
void cEnemyObjectBase::MoveHoming(int32_t) {}
void cEnemyObjectBase::MoveCircle(int32_t) {}
void cEnemyObjectBase::MoveFriction() {}
void cEnemyObjectBase::Die() {}
void cEnemyObjectBase::FallAway() {}
void cEnemyObjectBase::Pattern() {}
void cEnemyObjectBase::MoveStraight() {}
void cEnemyObjectBase::Step() {}
void cEnemyObjectBase::Act() {}
void cEnemyObjectBase::HitMap() {}
void cEnemyObjectBase::TurnAtLedge() {}
void cEnemyObjectBase::Damage(int32_t) {}
void cEnemyObjectBase::HitShots() {}
void cEnemyObjectBase::DrawFrame() {}
void cEnemyObjectBase::DrawSprite() {}
void cEnemyObjectBase::UpdateBox() {
    boxTop = y - static_cast<float>(halfHeight);
    boxLeft = x - static_cast<float>(halfWidth);
    boxRight = x + static_cast<float>(halfWidth);
    boxBottom = y + static_cast<float>(halfHeight);
}
