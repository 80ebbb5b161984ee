// The ghost rabbit: it drifts through walls along a line, a wave or a circle, and only the light
// magic banishes it; the light shot does not hurt it at all.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class GorstUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 117;
    static constexpr int32_t kLightMagic = 9;

    GorstUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
