// The lift that swings up and down. Rising, it lifts her with it; sinking or resting, it holds her
// feet on its top whenever they are within its height, so she does not drop off as it goes down.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/objects/gimmicks/Lift_sayuu.h"

class JougeLift : public Lift_sayuu {
  public:
    static constexpr int32_t kKind = 22;

    static constexpr ObjectKindFacts kFacts{
        .name = "JougeLift", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    JougeLift();
    void Move() override;
    void Act() override;
};
