// The purple rabbit: hops off every ledge it walks over (dir 0 walking, 1 hopping).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

// Act switches to dir 1 with an upward speed of 8 on the frame a walking rabbit finds itself off
// the ground. Move sets it back to walking once it has landed, but only while its frame count is
// above 60.
class MurasakiUsagi : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kMurasakiUsagi;

    static constexpr ObjectKindFacts kFacts{.name = "MurasakiUsagi",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kUsagi),
                                            .flags = KindFlag::kKillable};

    MurasakiUsagi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
