// The hidden-block switch: a shot (any but the sniper cursor and the bomb) presses it, which adds its
// time (param3, frames) to stage play's hidden-block timer and makes every hidden block vanish until
// the timer runs out. Its pressed state is param4.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class HiddenBlockSwitch : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 28;

    // p3 is its angle.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "HiddenBlockSwitch",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    int32_t glowAlpha = 100;
    uint8_t glowRising = 0;

    HiddenBlockSwitch();
    void Act() override;
    void DrawSprite() override;
    void Press();
};
