// The yellow wizard: walks, stops and calls a thunderbolt from above (p4 0) or sends a spark along
// the ground (p4 1, carrying the crawling spark in place of the thunder).
#pragma once

#include "game/core/cEnemyObjectBase.h"

class KiMahoutukai : public cEnemyObjectBase {
  public:
    KiMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
