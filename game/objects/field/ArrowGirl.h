// The archer: stands where she is placed, and once the heroine comes within reach (350 pixels
// across, or 800 with p4 1) turns to her, draws the bow, holds it and lets an arrow fly. She carries
// the arrow magic.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class ArrowGirl : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 33;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    // Placed 20 above its object-file point.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "ArrowGirl",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable,
                                            .adjust = &Adjust};

    ArrowGirl();
    static constexpr int32_t kWaiting = 0;
    static constexpr int32_t kShooting = 2;
    static constexpr int32_t kArrowPattern = 6;
    static constexpr float kArrowSpeed = 14.0f;
    static constexpr int32_t kReleaseFrame = 26;  // the animation frame the arrow leaves on

    void Act() override;
    void DrawSprite() override;
};
