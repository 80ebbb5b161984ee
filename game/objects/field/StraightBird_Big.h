// The big bird: flies at its speed and every 180 frames releases a diving bird that flies twice as
// fast the same way.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class StraightBird_Big : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 76;

    static constexpr int32_t kMakes[] = {ObjectKinds::kStraightBird};
    static constexpr ObjectKindFacts kFacts{.name = "StraightBird_Big",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    StraightBird_Big();
    static constexpr int32_t kReleaseEvery = 180;

    void Move() override;
    void DrawSprite() override;
};
