// The walking figure of the staff roll: it walks left half a pixel a frame through six cells of the
// staff-roll sheet (slot 68).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class StaffRoll03 : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 230;

    // Hina's sheet, loaded afresh as it is made.
    static constexpr SheetFile kSheets[] = {{SpriteSlots::kHina, "img/hina.png"}};
    static constexpr ObjectKindFacts kFacts{
        .name = "StaffRoll03", .kinds = {{kKind, kKind}}, .flags = KindFlag::kKillable, .loads = kSheets};

    StaffRoll03();
    void Move() override;
    void DrawSprite() override;
};
