// The heart: one more heart, up to three.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class LifeItem : public cEnemyObjectBase {
  public:
    // The kind number comes from ObjectKinds, so makers such as ItemBlock can name it in their
    // kMakes lists.
    static constexpr int32_t kKind = ObjectKinds::kLifeItem;

    static constexpr ObjectKindFacts kFacts{
        .name = "LifeItem", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    // Distance checked by PlayerWithin on every Act; inside it the heart is taken at once.
    static constexpr float kCollectDistance = 40.0f;

    LifeItem();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
