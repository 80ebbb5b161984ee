// The white jumping rabbit: flies straight and rains shots from above the view, only inside it.
// It never touches the map.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tobiusa_siro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tobiusa_siro",
                                            .kinds = {{146, 146}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kTobiusa),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tobiusa_siro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
