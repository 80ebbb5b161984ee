// The crumbling floor block: stood on, it holds for 90 frames, crumbles for 16 and is gone for good.
// It stays solid until it goes. dir 0 intact, 1 touched, 2 crumbling.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class TouchBrakeBlock : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 25;

    static constexpr ObjectKindFacts kFacts{.name = "TouchBrakeBlock", .kinds = {{32, 32}}};

    static constexpr int32_t kHoldFrames = 89;     // touched: crumbles once frame exceeds this
    static constexpr int32_t kCrumbleFrames = 15;  // crumbling: gone once frame exceeds this

    TouchBrakeBlock();
    void Act() override;
    void DrawSprite() override;
};
