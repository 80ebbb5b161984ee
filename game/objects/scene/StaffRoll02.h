// The invisible target of the staff-roll area: something to strike that draws nothing and takes 999
// points before it dies.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class StaffRoll02 : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 229;

    StaffRoll02();
};
