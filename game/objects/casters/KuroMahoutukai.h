// The black wizard: walks, stops and, when the heroine is near, casts three dark shots at her.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class KuroMahoutukai : public cEnemyObjectBase {
  public:
    KuroMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
