// The yellow jumping rabbit: flies straight and calls bolts falling ever further ahead.
// It never touches the map.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Tobiusa_ki : public cEnemyObjectBase {
  public:
    Tobiusa_ki();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
