// The green jumping rabbit: steers toward the heroine and casts winds.
// It never touches the map.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Tobiusa_midori : public cEnemyObjectBase {
  public:
    Tobiusa_midori();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
