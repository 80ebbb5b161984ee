// The white wizard: walks, stops and, while the heroine is near, rains shots from above the view,
// ending with a shot of her own kind.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class SiroMahoutukai : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "SiroMahoutukai",
                                            .kinds = {{48, 48}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    SiroMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
