// The appear-block switch: a shot (any but the sniper cursor and the bomb) presses it, which adds its
// time (param3, frames) to stage play's appear-block timer and makes every appear block solid until
// the timer runs out; then it can be pressed again. Pressing while the timer runs adds nothing.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class ApeearBlockSwitch : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 26;

    // p3 is its angle.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "ApeearBlockSwitch",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    int32_t glowAlpha = 100;
    uint8_t glowRising = 0;
    uint8_t pressed = 0;

    ApeearBlockSwitch();
    void Act() override;
    void DrawSprite() override;
    void Press();
};
