// The blue wizard: walks, stops and sprays ice shots ahead (p4 0) or throws arcs of ice (p4 1).
#pragma once

#include "game/core/cEnemyObjectBase.h"

class AoMahoutukai : public cEnemyObjectBase {
  public:
    AoMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
