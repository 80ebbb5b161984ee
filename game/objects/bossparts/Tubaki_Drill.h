// The drill (kind 407): breaks out of the ground for twenty frames and hurts the player while she
// stands inside its box.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class Tubaki_Drill : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kTubakiDrill;

    static constexpr ObjectKindFacts kFacts{.name = "Tubaki_Drill", .kinds = {{kKind, kKind}}};

    int32_t alpha = 20;

    Tubaki_Drill();
    void Act() override;
    void DrawSprite() override;
};
