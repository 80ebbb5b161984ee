// The black angel girl: as the yellow one, with a ring of four heavier shots.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Tensi_Girl_kuro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 158;

    Tensi_Girl_kuro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
