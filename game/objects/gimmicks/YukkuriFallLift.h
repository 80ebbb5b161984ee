// The lift that sinks slowly while she stands on it and stops where it is the moment she steps off.
// dir 3 from the object file makes it sink on its own.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class YukkuriFallLift : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 130;

    YukkuriFallLift();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
