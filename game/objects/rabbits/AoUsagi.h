// The blue rabbit: turns at ledges, and turns toward or away from the heroine every 50 frames
// while she is near.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class AoUsagi : public cEnemyObjectBase {
  public:
    AoUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
