// The cactus with an arm that grows the way dir points (2 down, 4 left, 6 right, 8 up). param3 is its
// phase (0 resting, 1 growing, 2 drawing back) and the half size along the arm its length (40 at
// rest, 2 pixels a frame, at most 240). Its own Move counts frame once more, so the counter runs at
// two a frame. An up or down arm wakes when she is within 200 pixels across, a sideways one within
// 400 pixels up or down. It is placed like the wall spikes, without the raise of tall objects, and
// keeps its box itself.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class SabakuSaboten : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 87;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    // Its direction by the kind it is made as (87-90: 2, 4, 6, 8).
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "SabakuSaboten",
                                            .kinds = {{kKind, 90}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kSabakuEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    static constexpr int32_t kShortest = 40;
    static constexpr int32_t kLongest = 240;

    uint8_t extended = 0;

    SabakuSaboten();
    void SetPosition(int32_t ix, int32_t iy) override;
    void Move() override;
    void DrawSprite() override;

    // The arm's length: halfHeight for an up or down arm, halfWidth for a sideways one.
    int32_t Length() const;
};
