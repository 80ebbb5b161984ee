// The chain layer (kind 415): an unseen mover that leaves a trail of still shots; param4 picks the
// course (0 straight, 1 homing then straight, 2 wandering, 3 straight with a dense trail).
#pragma once

#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_HinaChainMake : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletHinaChainMake;

    EnemyBullet_HinaChainMake();
    void Move() override;
    void DrawSprite() override;
};
