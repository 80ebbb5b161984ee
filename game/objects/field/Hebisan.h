// The snake: a low walker that turns at walls, drawn from the desert sheet.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Hebisan : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 81;

    Hebisan();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
