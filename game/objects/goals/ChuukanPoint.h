// The checkpoint sign: touched once per visit of the area, it records the heroine's restart point just
// above it; the sign then flips over to show it was taken.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class ChuukanPoint : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 209;

    static constexpr ObjectKindFacts kFacts{.name = "ChuukanPoint",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    // The heroine's centre within this distance of the sign's touches it.
    static constexpr float kTouchDistance = 50.0f;
    // The restart point lies this far above the sign's centre.
    static constexpr float kRestartAbove = 30.0f;

    ChuukanPoint();
    void Act() override;
    void DrawSprite() override;
};
