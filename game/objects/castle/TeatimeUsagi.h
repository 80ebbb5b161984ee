// The rabbit at tea: it stands, carries the tea magic and now and then sips.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class TeatimeUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 137;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    // Placed 10 above its object-file point.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "TeatimeUsagi",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    TeatimeUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
