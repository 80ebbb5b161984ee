// A chain-ladder piece: climbed like a ladder, drawn as a hanging chain.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class HasigoChain : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 120;

    HasigoChain();
    void DrawSprite() override;
};
