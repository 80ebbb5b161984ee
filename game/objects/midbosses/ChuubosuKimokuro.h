// The skull mid-boss of the lake: it rises and sinks along the room's bottom and by turns fires pairs
// of shots to the left, a turning fan, or aimed spreads of five; its defeat opens a door into area 7.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuKimokuro : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = 259;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kOkane,
                                         ObjectKinds::kMagicGet, ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuKimokuro",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kMizuumiEnemy, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    int32_t fanAngle = 0;
    uint8_t sinking = 0;

    ChuubosuKimokuro();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
