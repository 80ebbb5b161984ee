// Quicksand: while her box overlaps the pit (param3 0), her fall is slowed to the pit's sinking speed
// (vx, from p2) plus one, she can only hop out 3 pixels a frame, and she counts as standing so that
// she may press JUMP again every frame.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class Ryuusa : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kRyuusa;

    static constexpr ObjectKindFacts kFacts{
        .name = "Ryuusa", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kFrontObj)};

    Ryuusa();
    void Act() override;
    void DrawSprite() override;
};
