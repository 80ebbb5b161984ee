// The giant bouncing ball (kind 410): hops highest, lives long and takes twenty hits.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_BoundBall2_asuka : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletBoundBall2Asuka;

    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet_BoundBall2_asuka", .kinds = {{kKind, kKind}}, .flags = KindFlag::kKillable};

    int32_t alpha = 255;

    EnemyBullet_BoundBall2_asuka();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
