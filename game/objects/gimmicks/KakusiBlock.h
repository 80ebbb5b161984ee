// The invisible block: unseen and passable until she jumps into it from below (her head rising into
// the lowest 10 pixels of a box 30 pixels deeper than the block), then it shows, stops her head just
// under itself and is solid for good. dir 0 hidden, 1 found.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class KakusiBlock : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 134;

    static constexpr ObjectKindFacts kFacts{
        .name = "KakusiBlock", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    static constexpr float kReachBelow = 30.0f;  // the hidden box reaches this far below the block
    static constexpr float kBand = 10.0f;        // her head must be within this of that box's bottom

    KakusiBlock();
    void Act() override;
    void DrawSprite() override;
};
