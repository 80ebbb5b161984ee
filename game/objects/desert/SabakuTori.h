// The desert bird: when it appears it aims at where she stands, then speeds up from rest along that
// line (vx is its speed along angle) until it reaches the speed it was placed with. It flies through
// the map.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class SabakuTori : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 81;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "SabakuTori",
                                            .kinds = {{82, 82}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kSabakuEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    float topSpeed = 0.0f;

    SabakuTori();
    void Move() override;
    void DrawSprite() override;
};
