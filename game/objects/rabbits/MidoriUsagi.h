// The green rabbit: a plain walker that takes five hits and drops five coins.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class MidoriUsagi : public cEnemyObjectBase {
  public:
    MidoriUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
