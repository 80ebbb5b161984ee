// The green wizard: walks, stops and casts a wind ahead.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class MidoriMahoutukai : public cEnemyObjectBase {
  public:
    // The wind bullet kind, the one kind Move creates.
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBulletWind};
    // Kind 45 only, the same kind the constructor passes to MakeWizard. It draws from the wizard
    // sheet and can be killed.
    static constexpr ObjectKindFacts kFacts{.name = "MidoriMahoutukai",
                                            .kinds = {{45, 45}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    MidoriMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
