// The dark copy of Tubaki (kind 422): it flies at the heroine while it rests (90 frames), then backs
// away and raises rows of drills, sends a pushing field, or fans seven fire shots. Its HP bar is the
// middle one of the three.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class DarkTubaki : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kDarkTubaki;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kTubakiDrill,
                                         ObjectKinds::kEnemyBulletOutMove};
    static constexpr ObjectKindFacts kFacts{.name = "DarkTubaki",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    int32_t gaugeShine = 0;

    DarkTubaki();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
