// The pink wizard: walks, stops and throws a bouncing ball.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class PinkMahoutukai : public cEnemyObjectBase {
  public:
    PinkMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
