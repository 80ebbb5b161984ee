// The big bouncing ball (kind 409): hops higher than the small one; the factory grows its size by p4.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_BoundBall2 : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletBoundBall2;

    // p4 grows its hit circle and box.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet_BoundBall2", .kinds = {{kKind, kKind}}, .adjust = &Adjust};

    int32_t alpha = 255;

    EnemyBullet_BoundBall2();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
