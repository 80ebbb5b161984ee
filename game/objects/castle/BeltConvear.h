// A conveyor-belt piece (left end, middle or right end): solid, and it carries the heroine standing
// on it at its speed, once a frame however many pieces she stands on.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class BeltConvear : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 126;

    // Its piece by the kind it is made as (126-128: the left end, the middle, the right end), in p1.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "BeltConvear",
                                            .kinds = {{kKind, 128}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .adjust = &Adjust};

    static constexpr int32_t kLeftEnd = 0;
    static constexpr int32_t kMiddle = 1;
    static constexpr int32_t kRightEnd = 2;
    // Frames each picture of the belt's run lasts at a speed: faster belts turn quicker.
    static int32_t Period(float speed);

    BeltConvear();
    void Act() override;
    void DrawSprite() override;
};
