// The pink rabbit: hops along instead of walking.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class PinkUsagi : public cEnemyObjectBase {
  public:
    PinkUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
