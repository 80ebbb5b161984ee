// The plain rabbit: walks at its speed, turns at walls, and with p3 jumps out of its spawn point.
#pragma once

#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class NormalUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kNormalUsagi;
    NormalUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
