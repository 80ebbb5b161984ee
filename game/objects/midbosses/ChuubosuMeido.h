// The maid mid-boss: it chases her along the room and by turns sends ghost rabbits from the right,
// slow fields and winds, or a jumping rabbit; its defeat opens a door into area 4.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuMeido : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = 256;

    static constexpr int32_t kMakes[] = {ObjectKinds::kGorstUsagi,      ObjectKinds::kTobiusaRed,
                                         ObjectKinds::kEnemyBulletWind, ObjectKinds::kEnemyBulletSlow,
                                         ObjectKinds::kOkane,           ObjectKinds::kMagicGet,
                                         ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuMeido",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kShiroEnemy, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    ChuubosuMeido();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
