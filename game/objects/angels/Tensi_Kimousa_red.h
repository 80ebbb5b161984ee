// The red angel rabbit: it flies along its direction and, once hit, charges at the heroine's chest,
// ever faster, and never stops.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_red : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 154;

    Tensi_Kimousa_red();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
