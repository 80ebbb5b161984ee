// The pink wizard: walks, stops and throws a bouncing ball.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class PinkMahoutukai : public cEnemyObjectBase {
  public:
    // The bouncing-ball bullet kind, the one kind Move creates.
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBulletBoundBall2};
    // Kind 43 only, the same kind the constructor passes to MakeWizard. It draws from the wizard
    // sheet and can be killed.
    static constexpr ObjectKindFacts kFacts{.name = "PinkMahoutukai",
                                            .kinds = {{43, 43}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    PinkMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
