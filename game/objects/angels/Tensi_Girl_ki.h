// The yellow angel girl: she flies along her direction and sends out a ring of eight shots every 300
// frames.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Tensi_Girl_ki : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 157;

    Tensi_Girl_ki();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
