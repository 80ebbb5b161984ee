// The lift that sinks slowly while she stands on it and stops where it is the moment she steps off.
// dir 3 from the object file makes it sink on its own.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class YukkuriFallLift : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 130;

    static constexpr ObjectKindFacts kFacts{
        .name = "YukkuriFallLift", .kinds = {{131, 131}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    YukkuriFallLift();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
