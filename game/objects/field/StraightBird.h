// The diving bird: descends until it is level with the heroine, then levels out and flies on at its
// speed. It goes once it is far away across.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class StraightBird : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kStraightBird;

    static constexpr ObjectKindFacts kFacts{.name = "StraightBird",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .flags = KindFlag::kKillable};

    StraightBird();
    static constexpr int32_t kDiving = 0;
    static constexpr int32_t kLevelling = 1;

    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
