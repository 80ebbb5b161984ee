// The green jumping rabbit: steers toward the heroine and casts winds.
// It never touches the map.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tobiusa_midori : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBulletWind};
    static constexpr ObjectKindFacts kFacts{.name = "Tobiusa_midori",
                                            .kinds = {{143, 143}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kTobiusa),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tobiusa_midori();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
