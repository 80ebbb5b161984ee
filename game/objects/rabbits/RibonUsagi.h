// The ribboned rabbit: jumps when the heroine jumps near it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

// Act checks every tenth frame. If the heroine is within 300 across, rising at 3 or faster, with
// her last y at or above its own, and it stands on the ground, then vy becomes -10.
class RibonUsagi : public cEnemyObjectBase {
  public:
    static constexpr ObjectKindFacts kFacts{.name = "RibonUsagi",
                                            .kinds = {{ObjectKinds::kRibonUsagi, ObjectKinds::kRibonUsagi}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    RibonUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
