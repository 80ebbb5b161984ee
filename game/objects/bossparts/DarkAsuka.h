// The dark copy of Asuka (kind 421): rests 50 frames sliding to a stop, then dashes with lightning
// (the only attack that makes a copy harmful to touch), fires a charged shot, or jumps and fires two
// slow ones. Its HP bar is the top one of the three, under the panel it draws.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class DarkAsuka : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kDarkAsuka;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "DarkAsuka",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    int32_t prevLook = 0;  // the look of the last draw; a new look restarts the animation
    int32_t gaugeShine = 0;

    DarkAsuka();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
