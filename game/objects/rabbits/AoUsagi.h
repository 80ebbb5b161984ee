// The blue rabbit: turns at ledges, and turns toward or away from the heroine every 50 frames
// while she is near.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class AoUsagi : public cEnemyObjectBase {
  public:
    // The kind its objects carry once made; the factory makes it as ObjectKinds::kAoUsagi.
    static constexpr int32_t kKind = 7;

    // It turns about every kTurnPeriod frames while the heroine is within kTurnReach across.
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
