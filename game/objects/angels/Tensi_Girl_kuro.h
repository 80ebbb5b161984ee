// The black angel girl: as the yellow one, with a ring of four heavier shots.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Girl_kuro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 158;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Girl_kuro",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tensi_Girl_kuro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
