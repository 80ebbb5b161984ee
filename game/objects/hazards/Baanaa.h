// The burner: a flame that hurts while it burns. p1 (dir) is its mode: 0 burns always, 1 and 2 burn
// by turns (120 frames out, 180 burning), 3 is out. An ice shot puts it out for good until a fire
// shot lights it, and then it burns always. look is 1 while it burns.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Baanaa : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 72;

    // Placed 4 below its object-file point.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Baanaa",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    static constexpr int32_t kAlways = 0;
    static constexpr int32_t kResting = 1;
    static constexpr int32_t kBurning = 2;
    static constexpr int32_t kOut = 3;

    Baanaa();
    void Act() override;
    void DrawSprite() override;
};
