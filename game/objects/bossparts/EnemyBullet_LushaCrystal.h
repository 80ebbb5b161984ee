// The crystal a boss sets up as a turret (kind 417). With param4 0 it sprays harmless story shots
// (kind 418) from frame 120 on and aims one every 20 frames; with param4 1 it turns a slow spiral of
// enemy shots. Only the staff's great swing breaks it: any other shot merely wears down its 999 HP.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet_LushaCrystal : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBulletLushaCrystal;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBulletLushaEventBullet,
                                         ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "EnemyBullet_LushaCrystal",
                                            .kinds = {{kKind, kKind}},
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    EnemyBullet_LushaCrystal();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
