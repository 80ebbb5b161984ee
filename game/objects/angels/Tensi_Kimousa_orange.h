// The orange angel rabbit: it homes on the heroine and, once close, stops, sparkles and bursts into
// two rings of shots, leaving nothing behind.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_orange : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 153;

    Tensi_Kimousa_orange();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
