// The dwarf: stands where it is placed, carrying the magic the staff can knock out of it.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class Kobitosan : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 78;

    Kobitosan();
    void DrawSprite() override;
};
