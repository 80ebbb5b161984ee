// The slow field (kind 403): a ring that flies straight (dir 0) or homes at a slow pace (dir 1) and
// halves the player's speed every frame she spends inside it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_slow : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletSlow;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_slow", .kinds = {{kKind, kKind}}};

    int32_t alpha = 255;

    EnemyBullet_slow();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
