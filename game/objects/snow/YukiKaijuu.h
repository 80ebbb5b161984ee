// The snow monster: it never moves and carries the ice magic. Within 300 pixels across after its rest
// it attacks: p4 0 throws 17 shots sideways toward her every 5 frames (frames 35-115) and rests after
// frame 240; p4 1 takes aim on frame 20 and throws 13 orbs along that line (frames 35-95), resting
// after frame 230. dir is its state (0 resting, 1 attacking); the rest keeps counting from the attack,
// so while she stays near the next attack follows at once.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class YukiKaijuu : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 83;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "YukiKaijuu",
                                            .kinds = {{107, 107}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kYukiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    static constexpr int32_t kIceMagic = 3;

    YukiKaijuu();
    void Move() override;
    void DrawSprite() override;
};
