// The big prairie dog: it hides, pops up, spits two fireballs upward leaning toward the heroine and
// hides again.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Prairiedog_BIG : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 129;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    // Placed 10 above its object-file point.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Prairiedog_BIG",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    Prairiedog_BIG();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
