// The red angel rabbit: it flies along its direction and, once hit, charges at the heroine's chest,
// ever faster, and never stops.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_red : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 154;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Kimousa_red",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tensi_Kimousa_red();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
