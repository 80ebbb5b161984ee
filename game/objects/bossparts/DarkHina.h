// The dark copy of Hina (kind 423): it keeps away from the heroine and, after 60 frames of rest,
// jumps and scatters thirteen shots, turns a fan of wind shots around itself, or jumps and releases
// two rabbits. Its HP bar is the lowest of the three.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class DarkHina : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kDarkHina;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kNormalUsagi,
                                         ObjectKinds::kMurasakiUsagi};
    static constexpr ObjectKindFacts kFacts{.name = "DarkHina",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    int32_t gaugeShine = 0;

    DarkHina();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
