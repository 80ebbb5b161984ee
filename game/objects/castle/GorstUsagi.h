// The ghost rabbit: it drifts through walls along a line, a wave or a circle, and only the light
// magic banishes it; the light shot does not hurt it at all.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class GorstUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kGorstUsagi;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "GorstUsagi",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kShiroEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    static constexpr int32_t kLightMagic = 9;

    GorstUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
