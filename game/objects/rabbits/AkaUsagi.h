// The red rabbit: does not turn at walls but jumps up them, and turns back after half a second
// pressed against one.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class AkaUsagi : public cEnemyObjectBase {
  public:
    static constexpr ObjectKindFacts kFacts{.name = "AkaUsagi",
                                            .kinds = {{ObjectKinds::kAkaUsagi, ObjectKinds::kAkaUsagi}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    AkaUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

    int32_t wallFrames = 0;  // frames against a wall since the last landing; a respawn keeps it
};
