// The coin: worth 5, hanging still or falling out of a defeated enemy or an opened block.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class Okane : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kOkane;

    static constexpr ObjectKindFacts kFacts{
        .name = "Okane", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    static constexpr float kCollectDistance = 40.0f;
    static constexpr int32_t kValue = 5;

    Okane();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
