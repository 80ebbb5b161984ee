// The maid: she walks (some turn at ledges), and by her object file's p4 throws spike balls or blows
// wind shots; above 4 she stands still.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class Meidosan : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kMeidosan;

    static constexpr int32_t kMakes[] = {ObjectKinds::kTogeBall, ObjectKinds::kEnemyBulletWind};
    // p4 4 or more has her carry the broom magic (6).
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Meidosan",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kShiroEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    Meidosan();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
