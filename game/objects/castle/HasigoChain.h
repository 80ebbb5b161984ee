// A chain-ladder piece: climbed like a ladder, drawn as a hanging chain.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class HasigoChain : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 120;

    static constexpr ObjectKindFacts kFacts{
        .name = "HasigoChain", .kinds = {{122, 122}}, .sheets = SpriteSlots::Of(SpriteSlots::kShiroEnemy)};

    HasigoChain();
    void DrawSprite() override;
};
