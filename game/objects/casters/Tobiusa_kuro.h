// The black jumping rabbit: flies straight and casts a line of dark shots at the heroine.
// It never touches the map.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Tobiusa_kuro : public cEnemyObjectBase {
  public:
    Tobiusa_kuro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
