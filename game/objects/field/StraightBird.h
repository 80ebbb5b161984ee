// The diving bird: descends until it is level with the heroine, then levels out and flies on at its
// speed. It goes once it is far away across.
#pragma once

#include "game/core/cEnemyObjectBase.h"

class StraightBird : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 75;

    StraightBird();
    static constexpr int32_t kDiving = 0;
    static constexpr int32_t kLevelling = 1;

    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
