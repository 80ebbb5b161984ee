// The ornamental sword that comes alive: it hangs point down, and when the heroine comes near it
// flies at her (p4 0 and 1: homing while she stays near), or aims, waits and thrusts along the aim
// (p4 2 and 3). p4 1 and 3 carry the sword magic.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class OkimonoSword : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kOkimonoSword;

    // Placed 14 above its object-file point, standing upright.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "OkimonoSword",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    OkimonoSword();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

  private:
    void EaseDown();
};
