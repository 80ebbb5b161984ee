// The pink jumping rabbit: flies straight, even while it casts rocks.
// It never touches the map.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tobiusa_pink : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tobiusa_pink",
                                            .kinds = {{144, 144}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kTobiusa),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tobiusa_pink();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
