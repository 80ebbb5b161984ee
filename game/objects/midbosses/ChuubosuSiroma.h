// The white-wizard mid-boss: it creeps left and by turns rains shots on the view, drops a row of
// fifteen, or rains again; twice a cycle it lets fall a shot of her own kind that hurts it. Its
// defeat opens a door into area 3.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuSiroma : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = 257;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kOkane,
                                         ObjectKinds::kMagicGet, ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuSiroma",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kMahoutukai, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    ChuubosuSiroma();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
