// The blue wizard: walks, stops and sprays ice shots ahead (p4 0) or throws arcs of ice (p4 1).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class AoMahoutukai : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "AoMahoutukai",
                                            .kinds = {{41, 41}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    AoMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
