// The invisible target of the staff-roll area: something to strike that draws nothing and takes 999
// points before it dies.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class StaffRoll02 : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kStaffRoll02;

    // The credits' sheet, loaded afresh for the staff-roll area.
    static constexpr SheetFile kSheets[] = {{SpriteSlots::kStaffRoll, "img/system/exstaffroll.png"}};
    static constexpr ObjectKindFacts kFacts{
        .name = "StaffRoll02", .kinds = {{kKind, kKind}}, .flags = KindFlag::kKillable, .loads = kSheets};

    StaffRoll02();
};
