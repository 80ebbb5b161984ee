// The red jumping rabbit: flies straight and every few seconds throws fire at the heroine.
// It never touches the map.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Tobiusa_red : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 140;
    Tobiusa_red();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
