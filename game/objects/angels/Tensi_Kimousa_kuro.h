// The black angel rabbit: it flies at the heroine's chest, re-aiming now and then, and flees a little
// faster after every hit.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tensi_Kimousa_kuro : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 151;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Tensi_Kimousa_kuro",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Tensi_Kimousa_kuro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
