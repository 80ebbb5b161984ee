// The boxing mid-boss: it waits, walks for 600 frames, then stands and throws wind punches toward the
// side she was on; its defeat opens a door into area 4.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuPanchi : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kChuubosuPanchi;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kOkane,
                                         ObjectKinds::kMagicGet, ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuPanchi",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kCommonEnemy, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    int32_t phase = 0;  // 0 wait, 1 walk, 2 punch

    ChuubosuPanchi();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
