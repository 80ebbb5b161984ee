// The blue angel rabbit: it flies along its direction until it is right above or below the heroine,
// then drops or rises straight at her.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_ao : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kTensiKimousaAo;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Kimousa_ao",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tensi_Kimousa_ao();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
