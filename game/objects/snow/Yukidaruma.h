// The snowman, by p4. 0: walks 120 frames, stands 120 frames (falling, not walking), and walks on
// toward her. 1: stands still until she comes within 250 pixels both ways, then walks at her until
// she is 350 pixels or more away across. dir is its state (0 walking or waiting, 1 standing or
// chasing).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Yukidaruma : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 98;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Yukidaruma",
                                            .kinds = {{kKind, 99}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kYukiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    Yukidaruma();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
