// The snow-child mid-boss: it sways across the room and by turns throws a ring of 18 shots, aims a
// stream at her or raises a wind; its defeat opens a door into area 3.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuYukinko : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = 255;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kFieldWind,
                                         ObjectKinds::kOkane, ObjectKinds::kMagicGet,
                                         ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuYukinko",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kYukiEnemy, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    static constexpr int32_t kRingShots = 18;
    static constexpr int32_t kRingStep = 3640;

    ChuubosuYukinko();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
