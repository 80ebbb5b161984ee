// The white angel girl, an archer: she flies along her direction and, level with the heroine, stops
// to loose five arrows from points around her, each announced by a glint.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Girl_siro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 155;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Girl_siro",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    int32_t shotOffsetX = 0;  // where the next arrow starts, from her centre
    int32_t shotOffsetY = 0;
    int32_t shotSpeed = 0;

    Tensi_Girl_siro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
