// The blue rabbit: turns at ledges, and turns toward or away from the heroine every 50 frames
// while she is near.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class AoUsagi : public cEnemyObjectBase {
  public:
    // Every kTurnPeriod frames it turns about while the heroine is less than kTurnReach across from it.
    static constexpr int32_t kTurnPeriod = 50;
    static constexpr float kTurnReach = 120.0f;

    static constexpr ObjectKindFacts kFacts{.name = "AoUsagi",
                                            .kinds = {{ObjectKinds::kAoUsagi, ObjectKinds::kAoUsagi}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    AoUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
