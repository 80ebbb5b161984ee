// The white angel rabbit: it flies along its direction shooting wind left and right by turns, or (p4
// 1) homes on the heroine and shoots at her.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_siro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kTensiKimousaSiro;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Kimousa_siro",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    int32_t shotAngle = 0;  // the next shot's direction

    Tensi_Kimousa_siro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
