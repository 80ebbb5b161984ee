// The orange angel rabbit: it homes on the heroine and, once close, stops, sparkles and bursts into
// two rings of shots, leaving nothing behind.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_orange : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kTensiKimousaOrange;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Kimousa_orange",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tensi_Kimousa_orange();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
