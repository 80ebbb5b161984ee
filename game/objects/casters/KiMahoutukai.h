// The yellow wizard: walks, stops and calls a thunderbolt from above (p4 0) or sends a spark along
// the ground (p4 1, carrying the crawling spark in place of the thunder).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class KiMahoutukai : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "KiMahoutukai",
                                            .kinds = {{42, 42}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    KiMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
