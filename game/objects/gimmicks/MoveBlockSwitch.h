// The switch that sets the area's moving chips (tile value 28) in motion: stood on, or hit by the
// staff, a fire, wind or rock shot, it flattens and stays pressed, and from then on every such chip's
// centre moves by vx pixels a frame along the angle dir. Only the centres move; the box edges the
// player's landing and head tests read stay where the chips were made.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class MoveBlockSwitch : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 28;  // searched for as the hidden-block switch

    // Made as 30 and 31, the object then carries kKind (28): the kind crawling shots and the heroine's
    // shots meet as a wall is the factory's (ObjectKinds::kMoveBlockSwitch).
    // Made as 30, p3 is its angle; made as 31 it keeps none.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "MoveBlockSwitch",
                                            .kinds = {{ObjectKinds::kMoveBlockSwitch, 31}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    static constexpr int32_t kMovingTile = 28;

    int32_t glowAlpha = 100;
    uint8_t glowRising = 0;
    uint8_t pressed = 0;

    MoveBlockSwitch();
    void Act() override;
    void DrawSprite() override;

  private:
    void Press();
};
