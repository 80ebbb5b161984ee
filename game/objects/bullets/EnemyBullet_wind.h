// The wind shot (kind 401): flies straight and pushes the player along its own course while she is
// near it, never against a player already faster that way; it draws only its trail of gusts.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_wind : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletWind;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_wind", .kinds = {{kKind, kKind}}};

    EnemyBullet_wind();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
