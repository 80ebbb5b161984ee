// The big rolling rabbit: ten hits, ten coins; carries the rolling magic, which the staff knocks
// out of it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class BigBallUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kBigBallUsagi;
    static constexpr ObjectKindFacts kFacts{
        .name = "BigBallUsagi",
        .kinds = {{ObjectKinds::kBigBallUsagi, ObjectKinds::kBigBallUsagi}},
        .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
        .flags = KindFlag::kKillable};

    BigBallUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
