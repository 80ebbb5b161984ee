// Deadly spikes: touching them takes every heart at once (the invincible and the blinking heroine are
// spared). They share the boxes of the ordinary spikes and the kind field the spikes are searched by.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/objects/gimmicks/Toge_Normal.h"

class Toge_Death : public Toge_Normal {
  public:
    // Its direction by the kind it is made as (68-71: 2, 4, 6, 8).
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Toge_Death",
                                            .kinds = {{68, 71}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    Toge_Death();
    void Act() override;
    void DrawSprite() override;
};
