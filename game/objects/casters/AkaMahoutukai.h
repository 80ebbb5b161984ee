// The red wizard: walks, stops and casts a fire shot ahead (p4 0) or at the heroine (p4 1).
#pragma once

#include "game/core/cEnemyObjectBase.h"

class AkaMahoutukai : public cEnemyObjectBase {
  public:
    AkaMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
