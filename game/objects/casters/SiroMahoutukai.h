// The white wizard: walks, stops and, while the heroine is near, rains shots from above the view,
// ending with a shot of her own kind.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class SiroMahoutukai : public cEnemyObjectBase {
  public:
    SiroMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
