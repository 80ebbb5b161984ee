// The boxing rabbit: three hits. It waits 200 frames, then punches a shot out in the way it faces (its
// p2 is only its facing); placed with p1 2 it walks at p2 instead and never punches, and yields the
// other magic.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class PunchUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 79;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "PunchUsagi",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    PunchUsagi();
    static constexpr int32_t kWaiting = 0;
    static constexpr int32_t kPunching = 1;
    static constexpr int32_t kWalking = 2;
    static constexpr int32_t kPunchFrame = 25;  // the animation frame the shot leaves on

    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
