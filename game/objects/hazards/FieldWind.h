// A wind over the whole area: every frame it pushes the heroine by its vx (p2) wherever she is, with
// enough extra to start her moving when she stands still against her friction; param4 > 0 is its
// lifetime in frames. Its only picture is the streaks (effect 12) blowing in from the right.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class FieldWind : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kFieldWind;

    static constexpr ObjectKindFacts kFacts{.name = "FieldWind", .kinds = {{kKind, kKind}}};

    FieldWind();
    void Act() override;
    void DrawSprite() override;
};
