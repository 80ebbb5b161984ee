// The armour piece a boss throws: it flies on at vx and falls, hurts on touch, can be bounced off and
// stomped, carries the ground strike (magic 24) for the staff to knock out, and is gone after 600
// frames. Its thrower sets dir through p1: 0 stands, 2 plays the 60-frame throw, others draw nothing.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tubaki_Armor : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 115;  // the factory makes it as kind 406

    // Made as 406 (the armour Tubaki throws); the object carries the standing armour's kKind (115), so
    // what searches for armour finds it too.
    static constexpr ObjectKindFacts kFacts{.name = "Tubaki_Armor",
                                            .kinds = {{ObjectKinds::kTubakiArmor, ObjectKinds::kTubakiArmor}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kShiroEnemy),
                                            .flags = KindFlag::kKillable};

    static constexpr int32_t kMagic = 24;

    Tubaki_Armor();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
