// The cactus mid-boss: a column that grows and shrinks as it crosses the view, then stands and fires
// up and rains shots down on the view; it hurts only by its own box test. Its defeat sets the view
// scrolling on.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/objects/midbosses/ChuubosuBase.h"

class ChuubosuSaboten : public ChuubosuBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kChuubosuSaboten;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kOkane,
                                         ObjectKinds::kMagicGet, ObjectKinds::kNormalDoor};
    static constexpr ObjectKindFacts kFacts{
        .name = "ChuubosuSaboten",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kSabakuEnemy, SpriteSlots::kBossSystem),
        .makes = kMakes,
        .flags = KindFlag::kKillable};

    uint8_t growing = 0;
    uint8_t movingRight = 0;
    int32_t rainX = 0;  // the rain's column, from the view's left edge

    ChuubosuSaboten();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
