// The shop entrance: UP in front of it opens the shop inside the stage (p3 is the shop).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class ShopIriguti : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 213;

    static constexpr ObjectKindFacts kFacts{.name = "ShopIriguti", .kinds = {{kKind, kKind}}};

    ShopIriguti();
    void Act() override;
    void DrawSprite() override;
};
