// The dark copy of Lusha (kind 424), placed only by stage data: it always flies at the heroine, and
// after each 60-frame rest blasts her away or drops pillars of darkness around her. It carries no HP
// bar, and after its sixth attack (counted from param4) it vanishes without paying out.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class DarkLusha : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kDarkLusha;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBulletHinahasira};
    static constexpr ObjectKindFacts kFacts{.name = "DarkLusha",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    DarkLusha();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
