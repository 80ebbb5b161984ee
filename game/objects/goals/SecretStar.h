// The stage's secret star (its moon shard): a glowing, sparkling star that is taken by touching it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class SecretStar : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 212;

    static constexpr ObjectKindFacts kFacts{
        .name = "SecretStar", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    static constexpr float kTouchDistance = 60.0f;

    int32_t glowAlpha = 50;  // the halo's alpha, swinging between 50 and 200
    uint8_t glowRising = 1;

    SecretStar();
    void Act() override;
    void DrawSprite() override;
};
