// The sand monster: it slides to a stop and rests; when she comes within 300 pixels across after its
// rest it spits two shots (frames 5 and 30 of its attack), straight sideways toward her (p4 0) or
// aimed at her (p4 1), and rests again after 180 frames. dir is its state (0 resting, 1 spitting).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class SabakuKaijuu : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 83;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "SabakuKaijuu",
                                            .kinds = {{kKind, 85}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kSabakuEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    SabakuKaijuu();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
