// A ladder piece: the heroine climbs it.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Hasigo : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 120;

    Hasigo();
    void DrawSprite() override;
};
