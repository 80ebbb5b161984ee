// The spear (kind 413): flies straight and, where it lands, bursts into two ground shots running
// left and right.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_Hinayari : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletHinayari;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet_Hinayari", .kinds = {{kKind, kKind}}, .makes = kMakes};

    int32_t alpha = 255;

    EnemyBullet_Hinayari();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
