// The lance (kind 419): a long spear flying straight with a trail of sparks.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_LushaLance : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletLushaLance;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_LushaLance", .kinds = {{kKind, kKind}}};

    int32_t alpha = 255;

    EnemyBullet_LushaLance();
    void Move() override;
    void DrawSprite() override;
};
