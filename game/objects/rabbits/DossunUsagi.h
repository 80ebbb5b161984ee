// The heavy rabbit: hangs until the heroine passes below, drops, shakes the screen as it lands,
// rises back and waits pressed against the ceiling (dir 0 hanging, 1 falling, 2 landed, 3 rising).
// Only touching it hurts; nothing kills it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class DossunUsagi : public cEnemyObjectBase {
  public:
    // Placed 20 right of and 38 below its object-file point.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "DossunUsagi",
                                            .kinds = {{11, 11}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    DossunUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
