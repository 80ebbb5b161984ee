// The flying dog that swings up and down (its object file's p2 is the swing's top speed).
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Patainu_V : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 125;

    Patainu_V();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
