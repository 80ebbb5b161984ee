// The pushing field (kind 412): a ring that homes on the player (or flies straight with param4 1)
// and pushes her out from its centre while she is inside it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_OutMove : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletOutMove;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_OutMove", .kinds = {{kKind, kKind}}};

    int32_t alpha = 255;

    EnemyBullet_OutMove();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
