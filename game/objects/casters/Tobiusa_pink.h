// The pink jumping rabbit: flies straight, even while it casts rocks.
// It never touches the map.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Tobiusa_pink : public cEnemyObjectBase {
  public:
    Tobiusa_pink();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
