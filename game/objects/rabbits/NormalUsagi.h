// The plain rabbit: walks at its speed, turns at walls, and with p3 jumps out of its spawn point.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class NormalUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kNormalUsagi;

    static constexpr ObjectKindFacts kFacts{.name = "NormalUsagi",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    NormalUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
