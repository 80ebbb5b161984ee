// Spikes: touching them costs a heart. dir (2, 4, 6 or 8, by the keypad) turns them; deadly spikes
// share the boxes.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Toge_Normal : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 64;

    // Its direction by the kind it is made as (64-67: 2, 4, 6, 8).
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Toge_Normal",
                                            .kinds = {{kKind, 67}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    Toge_Normal();
    void Act() override;
    void DrawSprite() override;

  protected:
    // The box by dir: 40 x 34 lying (dir 2, 8), 34 x 40 standing (dir 4, 6).
    void SpikeBox();
    // Queues the cell at (cx, cy) of the size and offset that dir gives.
    void DrawSpike(const float (&cells)[4][2]) const;
};
