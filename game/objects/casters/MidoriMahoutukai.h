// The green wizard: walks, stops and casts a wind ahead.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class MidoriMahoutukai : public cEnemyObjectBase {
  public:
    MidoriMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
