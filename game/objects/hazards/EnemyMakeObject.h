// The enemy spawner: while fewer than ten of its children live (objects of kind field param3 with its
// dir), it makes one 20 frames after it becomes active and then one every 271 frames, beside itself on
// the side its vx points to. The children take p1 = its dir and vx = its vx. It can be destroyed, and
// drops ten coins.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyMakeObject : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 133;

    static constexpr ObjectKindFacts kFacts{.name = "EnemyMakeObject",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .flags = KindFlag::kKillable | KindFlag::kMakesParam3};

    int32_t childCount = 0;
    int32_t maxChildren = 10;

    EnemyMakeObject();
    void Move() override;
    void DrawSprite() override;
};
