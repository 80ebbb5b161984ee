// The light-blue wizard: walks, stops and casts a slowing field at the heroine (p4 0), or hovers
// where it stands and casts along the object file's direction (p4 1).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class MizuiroMahoutukai : public cEnemyObjectBase {
  public:
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBulletSlow};
    static constexpr ObjectKindFacts kFacts{.name = "MizuiroMahoutukai",
                                            .kinds = {{46, 46}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    MizuiroMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
