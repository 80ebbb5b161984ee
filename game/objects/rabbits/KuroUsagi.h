// The black rabbit: the plain rabbit that also turns at ledges; its spawn jump comes a frame later.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class KuroUsagi : public cEnemyObjectBase {
  public:
    KuroUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
