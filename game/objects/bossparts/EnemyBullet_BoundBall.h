// The bouncing ball (kind 405): hops along (dir 0 right, 1 left), turned back by walls; two hits
// shoot it down.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_BoundBall : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletBoundBall;

    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet_BoundBall", .kinds = {{kKind, kKind}}, .flags = KindFlag::kKillable};

    int32_t alpha = 255;

    EnemyBullet_BoundBall();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
