// The rabbit at tea: it stands, carries the tea magic and now and then sips.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class TeatimeUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 137;

    TeatimeUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
