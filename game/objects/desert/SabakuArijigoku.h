// The antlion: it lies in the sand and rises 60 pixels (2 a frame) when she comes within 200 pixels
// across, stays up while she stays near, and sinks back 120 frames after she leaves. It hurts on
// contact and cannot be stomped; its box stays where it was placed. dir is its state (0 down,
// 1 rising or up, 2 sinking), rise how far it stands out.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class SabakuArijigoku : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 86;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "SabakuArijigoku",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kSabakuEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    static constexpr int32_t kHighest = 60;

    int32_t rise = 0;

    SabakuArijigoku();
    void Move() override;
    void DrawSprite() override;
};
