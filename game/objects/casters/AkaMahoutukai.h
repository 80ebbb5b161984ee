// The red wizard: walks, stops and casts a fire shot ahead (p4 0) or at the heroine (p4 1).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class AkaMahoutukai : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "AkaMahoutukai",
                                            .kinds = {{40, 40}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    AkaMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
