// The lift that starts to fall the moment she stands on it and never stops. The timed falling lift
// shares its picture.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class FallLift : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 21;

    uint8_t standing = 0;

    FallLift();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
