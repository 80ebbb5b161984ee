// The black wizard: walks, stops and, when the heroine is near, casts three dark shots at her.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class KuroMahoutukai : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "KuroMahoutukai",
                                            .kinds = {{47, 47}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    KuroMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
