// The chain layer (kind 415): an unseen mover that leaves a trail of still shots; param4 picks the
// course (0 straight, 1 homing then straight, 2 wandering, 3 straight with a dense trail).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_HinaChainMake : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletHinaChainMake;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet_HinaChainMake", .kinds = {{kKind, kKind}}, .makes = kMakes};

    EnemyBullet_HinaChainMake();
    void Move() override;
    void DrawSprite() override;
};
