// The extra life.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

// Hangs or falls like the coin and the heart, and gives one extra life when the heroine reaches
// it.
class OneupItem : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kOneupItem;

    static constexpr ObjectKindFacts kFacts{
        .name = "OneupItem", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    // Distance checked by PlayerWithin on every Act; inside it the life is given at once.
    static constexpr float kCollectDistance = 40.0f;

    OneupItem();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
