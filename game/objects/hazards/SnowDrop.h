// The snow maker: every param3 frames one flake (effect 53) falls from a random point along the top of
// the view. It draws nothing and touches nothing; a param3 of 0 or less makes no flakes.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class SnowDrop : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 113;

    static constexpr ObjectKindFacts kFacts{.name = "SnowDrop", .kinds = {{kKind, kKind}}};

    SnowDrop();
    void Move() override;
};
