// The green rabbit: a plain walker that takes five hits and drops five coins.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class MidoriUsagi : public cEnemyObjectBase {
  public:
    static constexpr ObjectKindFacts kFacts{.name = "MidoriUsagi",
                                            .kinds = {{ObjectKinds::kMidoriUsagi, ObjectKinds::kMidoriUsagi}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    MidoriUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
