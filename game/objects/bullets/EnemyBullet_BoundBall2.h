// The big bouncing ball (kind 409): hops higher than the small one; the factory grows its size by p4.
#pragma once

#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_BoundBall2 : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletBoundBall2;
    int32_t alpha = 255;

    EnemyBullet_BoundBall2();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
