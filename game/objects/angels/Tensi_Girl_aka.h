// The red angel girl: she homes on the heroine and, level with her, fires six slow parallel shots
// from a circle of glints.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Girl_aka : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 156;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Girl_aka",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    int32_t shotAngle = 0;

    Tensi_Girl_aka();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
