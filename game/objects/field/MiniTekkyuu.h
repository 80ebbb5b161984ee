// The small iron ball a dog drops or a prairie dog spits: it falls (its vx is its falling speed; a
// negative start flies up first), spins, hurts on touch and cannot be hurt. It passes through the map
// and leaves once it is 200 pixels below the map's bottom.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class MiniTekkyuu : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kMiniTekkyuu;

    static constexpr ObjectKindFacts kFacts{.name = "MiniTekkyuu",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy)};

    MiniTekkyuu();
    void Move() override;
    void DrawSprite() override;
};
