// The purple rabbit: hops off every ledge it walks over (dir 0 walking, 1 hopping).
#pragma once

#include "game/core/cEnemyObjectBase.h"

class MurasakiUsagi : public cEnemyObjectBase {
  public:
    MurasakiUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
