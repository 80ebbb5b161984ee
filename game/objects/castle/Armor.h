// The suit of armour: it stands until the heroine comes near, then swings its sword down in front of
// it, walking as it swings; its own box hurts her too. Kind 116 is a harmless statue of it.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Armor : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 115;
    static constexpr int32_t kStatueKind = 116;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    // Made as 116 it is a harmless suit that never wakes: no hurt, no stomp, no defeat, no magic.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Armor",
                                            .kinds = {{kKind, kStatueKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kShiroEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    float swordTipX = 0.0f;  // where the blade's point is while it swings
    float swordTipY = 0.0f;

    Armor();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
