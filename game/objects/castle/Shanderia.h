// The chandelier: a wide solid platform that hangs where it was placed.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Shanderia : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 110;

    static constexpr ObjectKindFacts kFacts{
        .name = "Shanderia", .kinds = {{123, 123}}, .sheets = SpriteSlots::Of(SpriteSlots::kShiroEnemy)};

    Shanderia();
    void Act() override;
    void DrawSprite() override;
};
