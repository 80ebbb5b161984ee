// The lift that starts to fall the moment she stands on it and never stops. The timed falling lift
// shares its picture.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class FallLift : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 21;

    static constexpr ObjectKindFacts kFacts{
        .name = "FallLift", .kinds = {{kKind, kKind}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    uint8_t standing = 0;

    FallLift();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
