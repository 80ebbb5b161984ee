// The hamster riding a broom: flies straight at its object file's speed. Only one placed with p1
// other than 0 carries the broom magic for the staff to knock out.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class HoukiHamu : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 35;

    static constexpr ObjectKindFacts kFacts{.name = "HoukiHamu",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .flags = KindFlag::kKillable};

    HoukiHamu();
    void Move() override;
    void DrawSprite() override;
};
