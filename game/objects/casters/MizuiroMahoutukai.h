// The light-blue wizard: walks, stops and casts a slowing field at the heroine (p4 0), or hovers
// where it stands and casts along the object file's direction (p4 1).
#pragma once

#include "game/core/cEnemyObjectBase.h"

class MizuiroMahoutukai : public cEnemyObjectBase {
  public:
    MizuiroMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
