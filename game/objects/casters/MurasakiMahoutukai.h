// The purple wizard: walks, stops and sends a sniper's cursor after the heroine.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class MurasakiMahoutukai : public cEnemyObjectBase {
  public:
    MurasakiMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
