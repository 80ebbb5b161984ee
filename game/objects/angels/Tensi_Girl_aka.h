// The red angel girl: she homes on the heroine and, level with her, fires six slow parallel shots
// from a circle of glints.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Tensi_Girl_aka : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 156;
    int32_t shotAngle = 0;

    Tensi_Girl_aka();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
