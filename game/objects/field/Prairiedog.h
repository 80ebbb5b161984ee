// The prairie dog: hides in its hole for p3 frames, pops out, spits an iron ball (upward at p2 when
// p2 is positive) if it is near the view, and goes back in. It never moves.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Prairiedog : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 35;

    static constexpr int32_t kMakes[] = {ObjectKinds::kMiniTekkyuu};
    // Placed 5 below its object-file point.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Prairiedog",
                                            .kinds = {{37, 37}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    Prairiedog();
    static constexpr int32_t kFactoryKind = 37;
    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kOut = 1;
    static constexpr int32_t kGoingIn = 2;
    static constexpr int32_t kSpitFrame = 40;

    void Move() override;
    void DrawSprite() override;
};
