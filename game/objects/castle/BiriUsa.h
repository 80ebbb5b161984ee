// The electric rabbit ball: it flies along its angle, bouncing between floor and ceiling, and throws
// the heroine away from it when she touches it (an invincible heroine destroys it instead).
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class BiriUsa : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 136;

    // Placed 20 right of and 40 below its object-file point; p3 is its angle.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "BiriUsa",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    static constexpr float kThrowSpeed = 15.0f;

    BiriUsa();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
