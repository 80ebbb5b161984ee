// The white jumping rabbit: flies straight and rains shots from above the view, only inside it.
// It never touches the map.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Tobiusa_siro : public cEnemyObjectBase {
  public:
    Tobiusa_siro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
