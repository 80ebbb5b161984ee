// The pink rabbit: hops along instead of walking.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class PinkUsagi : public cEnemyObjectBase {
  public:
    // The kind its objects carry once made; the factory makes it as ObjectKinds::kPinkUsagi.
    static constexpr int32_t kKind = 3;

    static constexpr ObjectKindFacts kFacts{.name = "PinkUsagi",
                                            .kinds = {{ObjectKinds::kPinkUsagi, ObjectKinds::kPinkUsagi}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    PinkUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
