// The waiting shot (kind 420): hangs still and harmless, fading in, until the boss releases it
// (param4 non-zero); then it flies along its angle, faster every frame, and hurts.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_LushaSlowBullet : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletLushaSlowBullet;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_LushaSlowBullet", .kinds = {{kKind, kKind}}};

    int32_t alpha = 0;

    EnemyBullet_LushaSlowBullet();
    void Move() override;
    void DrawSprite() override;
};
