// The spring: she is thrown up the moment she stands on it, crouching or not, at a speed set by dir
// (0 weak, 1 middle, 2 strong), and holding JUMP cannot lengthen the throw.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Bane : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 61;

    // Its direction by the kind it is made as (61-63: 0-2); 0 takes p1.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Bane",
                                            .kinds = {{kKind, 63}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    static constexpr int32_t kBouncing = 10;  // look while it bounces

    Bane();
    void Act() override;
    void DrawSprite() override;

    // Her upward speed from a spring of this dir.
    static float Launch(int32_t dir);
};
