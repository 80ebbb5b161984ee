// The yellow angel girl: she flies along her direction and sends out a ring of eight shots every 300
// frames.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Girl_ki : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 157;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Girl_ki",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tensi_Girl_ki();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
