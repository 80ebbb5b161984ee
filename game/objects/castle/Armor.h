// The suit of armour: it stands until the heroine comes near, then swings its sword down in front of
// it, walking as it swings; its own box hurts her too. Kind 116 is a harmless statue of it.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class Armor : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 115;
    float swordTipX = 0.0f;  // where the blade's point is while it swings
    float swordTipY = 0.0f;

    Armor();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
