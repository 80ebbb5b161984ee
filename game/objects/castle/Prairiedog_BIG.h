// The big prairie dog: it hides, pops up, spits two fireballs upward leaning toward the heroine and
// hides again.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Prairiedog_BIG : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 129;

    Prairiedog_BIG();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
