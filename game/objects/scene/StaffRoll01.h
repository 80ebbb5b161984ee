// A credit picture of the staff roll: one of 19 pictures on the staff-roll sheet (slot 68), chosen by
// p4, drifting at its spawn speed without gravity. Each carries a magic its strike knocks out, stands
// solid (but the widest one) and breaks under shots into 20 coins. Breaking one achieves entry 46, the
// staff roll destroyed.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/ObjectKindFacts.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cEnemyObjectBase.h"

class StaffRoll01 : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 228;

    static constexpr ObjectKindFacts kFacts{
        .name = "StaffRoll01", .kinds = {{kKind, kKind}}, .flags = KindFlag::kKillable};

    static constexpr int32_t kSheetSlot = SpriteSlots::kStaffRoll;

    // One picture: the magic it carries, its size, its cell on the sheet and the cell point drawn at
    // the object's centre.
    struct Picture {
        int32_t magic;
        int32_t halfWidth;
        int32_t halfHeight;
        int32_t hitRadius;
        int32_t cellX;
        int32_t cellY;
        int32_t cellW;
        int32_t cellH;
        int32_t anchorX;
        int32_t anchorY;
    };
    // The pictures by p4; any other p4 draws nothing.
    static std::span<const Picture> Pictures();
    // The picture whose p4 is not solid.
    static constexpr int32_t kOpenPicture = 17;

    // The achievement the first broken picture earns.
    static constexpr int32_t kBrokenAchievement = 46;

    StaffRoll01();
    void Move() override;
    void Die() override;
    void DrawSprite() override;
};
