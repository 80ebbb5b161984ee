// The snake: a low walker that turns at walls, drawn from the desert sheet.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

// Its own Move only falls and its Act only collides with the map; its cells run down a column at x
// 370 of the desert sheet, 0 to 3 facing left and 4 to 7 otherwise.
class Hebisan : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 81;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Hebisan",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kSabakuEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    // Gives a hit radius of 20, a half height of 8 and a fall limit of 4.
    Hebisan();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
