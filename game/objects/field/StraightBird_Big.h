// The big bird: flies at its speed and every 180 frames releases a diving bird that flies twice as
// fast the same way.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class StraightBird_Big : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 76;

    StraightBird_Big();
    static constexpr int32_t kReleaseEvery = 180;

    void Move() override;
    void DrawSprite() override;
};
