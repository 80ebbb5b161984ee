// The pillar of light (kind 414): gathers for 80 frames, then falls as a column 160 pixels wide that
// hurts the player within 30 pixels of its centre line at any height, and fades.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_Hinahasira : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletHinahasira;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_Hinahasira", .kinds = {{kKind, kKind}}};

    int32_t alpha = 0;

    EnemyBullet_Hinahasira();
    void Move() override;
    void DrawSprite() override;
};
