// The aiming cursor (kind 402): homes on the player for three seconds, then stops and bursts into
// eight shots around it.
#pragma once

#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_SniperCursor : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletSniperCursor;

    EnemyBullet_SniperCursor();
    void Move() override;
    void DrawSprite() override;
};
