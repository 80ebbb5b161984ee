// The red rabbit: does not turn at walls but jumps up them, and turns back after half a second
// pressed against one.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class AkaUsagi : public cEnemyObjectBase {
  public:
    AkaUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

    int32_t wallFrames = 0;  // frames against a wall since the last landing; a respawn keeps it
};
