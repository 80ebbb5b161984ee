// The yellow rabbit: walks, and when the heroine comes close below or above it stops and discharges
// sparks for three seconds, during which it can be neither stomped nor bounced off (dir 0 walking,
// 1 discharging).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class KiUsagi : public cEnemyObjectBase {
  public:
    // The kind its objects carry once made; the factory makes it as ObjectKinds::kKiUsagi.
    static constexpr int32_t kKind = 4;

    static constexpr ObjectKindFacts kFacts{.name = "KiUsagi",
                                            .kinds = {{ObjectKinds::kKiUsagi, ObjectKinds::kKiUsagi}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    KiUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
