// The chandelier: a wide solid platform that hangs where it was placed.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Shanderia : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 110;

    Shanderia();
    void Act() override;
    void DrawSprite() override;
};
