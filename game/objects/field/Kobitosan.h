// The dwarf: stands where it is placed, carrying the magic the staff can knock out of it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Kobitosan : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 78;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Kobitosan",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Kobitosan();
    void DrawSprite() override;
};
