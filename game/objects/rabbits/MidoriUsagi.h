// The green rabbit: a plain walker that takes five hits and drops five coins.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class MidoriUsagi : public cEnemyObjectBase {
  public:
    // The kind its objects carry once made; the factory makes it as ObjectKinds::kMidoriUsagi.
    static constexpr int32_t kKind = 9;

    static constexpr ObjectKindFacts kFacts{.name = "MidoriUsagi",
                                            .kinds = {{ObjectKinds::kMidoriUsagi, ObjectKinds::kMidoriUsagi}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    MidoriUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
