// The aiming cursor (kind 402): homes on the player for three seconds, then stops and bursts into
// eight shots around it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_SniperCursor : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletSniperCursor;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet_SniperCursor", .kinds = {{kKind, kKind}}, .makes = kMakes};

    EnemyBullet_SniperCursor();
    void Move() override;
    void DrawSprite() override;
};
