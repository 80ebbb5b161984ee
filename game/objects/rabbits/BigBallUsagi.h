// The big rolling rabbit: ten hits, ten coins; carries the rolling magic, which the staff knocks
// out of it.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class BigBallUsagi : public cEnemyObjectBase {
  public:
    BigBallUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
