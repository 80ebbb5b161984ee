// The blue angel rabbit: it flies along its direction until it is right above or below the heroine,
// then drops or rises straight at her.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_ao : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 152;

    Tensi_Kimousa_ao();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
