// The blue jumping rabbit: flies straight and casts rings of ice, wherever it is.
// It never touches the map.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Tobiusa_ao : public cEnemyObjectBase {
  public:
    Tobiusa_ao();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
