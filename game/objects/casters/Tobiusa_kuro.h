// The black jumping rabbit: flies straight and casts a line of dark shots at the heroine.
// It never touches the map.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tobiusa_kuro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tobiusa_kuro",
                                            .kinds = {{ObjectKinds::kTobiusaKuro, ObjectKinds::kTobiusaKuro}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kTobiusa),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tobiusa_kuro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
