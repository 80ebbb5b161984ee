// The hand in the wall: invisible until the heroine comes near, then it reaches out and either grabs
// straight down and back to its home, or chases her for a while and stays where the chase ends.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class WallHand : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 119;

    static constexpr ObjectKindFacts kFacts{
        .name = "WallHand", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kShiroEnemy)};

    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kReaching = 1;
    static constexpr int32_t kGrabbing = 2;

    WallHand();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
