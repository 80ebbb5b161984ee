// The ribboned rabbit: jumps when the heroine jumps near it.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class RibonUsagi : public cEnemyObjectBase {
  public:
    RibonUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
