// The reflecting ball (kind 404): rolls straight across, turned back by walls; it can be shot down.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_HanshaBall : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletHanshaBall;

    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet_HanshaBall", .kinds = {{kKind, kKind}}, .flags = KindFlag::kKillable};

    int32_t alpha = 255;

    EnemyBullet_HanshaBall();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
