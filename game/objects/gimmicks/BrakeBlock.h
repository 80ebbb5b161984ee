// The rock block: the ball form smashes it from 65 pixels away, and a rock shot or an explosion that
// touches it smashes it, losing one of its hits for every block it smashes.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class BrakeBlock : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 121;

    static constexpr ObjectKindFacts kFacts{.name = "BrakeBlock", .kinds = {{kKind, kKind}}};

    static constexpr float kBallReach = 65.0f;

    BrakeBlock();
    void Act() override;
    void DrawSprite() override;

  protected:
    // The sound, the removal and the debris (effect kind `debris`).
    void Break(int32_t debris = 37);
};
