// The purple wizard: walks, stops and sends a sniper's cursor after the heroine.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class MurasakiMahoutukai : public cEnemyObjectBase {
  public:
    // The sniper-cursor bullet kind, the one kind Move creates.
    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBulletSniperCursor};
    // Kind 44 only, the same kind the constructor passes to MakeWizard. It draws from the wizard
    // sheet and can be killed.
    static constexpr ObjectKindFacts kFacts{.name = "MurasakiMahoutukai",
                                            .kinds = {{44, 44}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    MurasakiMahoutukai();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
