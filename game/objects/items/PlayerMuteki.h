// The invincibility keeper of the staff-roll area: the heroine cannot be hurt while it is drawn. On
// its first drawn frame it also clears the first event picture's fade and sets her standing pose.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class PlayerMuteki : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 227;

    static constexpr ObjectKindFacts kFacts{.name = "PlayerMuteki", .kinds = {{kKind, kKind}}};

    PlayerMuteki();
    void DrawSprite() override;
};
