// The red jumping rabbit: flies straight and every few seconds throws fire at the heroine.
// It never touches the map.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tobiusa_red : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kTobiusaRed;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tobiusa_red",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kTobiusa),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tobiusa_red();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
