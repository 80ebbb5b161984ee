// The monster mid-boss that Hina hands the fight to: it stands and either fires a spiral of 36 shots
// with one gap or aims three bursts at her; its defeat tells the live boss by raising its state.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuKaijuu : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kChuubosuKaijuu;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kOkane,
                                         ObjectKinds::kMagicGet, ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuKaijuu",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kSabakuEnemy, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    static constexpr int32_t kSpiralStep = 1600;
    static constexpr int32_t kGap = 9000;

    int32_t gapAngle = 0;  // the spiral jumps once past this angle

    ChuubosuKaijuu();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
