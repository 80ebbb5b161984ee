// The invincibility keeper of the staff-roll area: the heroine cannot be hurt while it is drawn. On
// its first drawn frame it also clears the first event picture's fade and sets her standing pose.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class PlayerMuteki : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 227;

    // The credits' sheet, loaded afresh for the staff-roll area.
    static constexpr SheetFile kSheets[] = {{SpriteSlots::kStaffRoll, "img/system/exstaffroll.png"}};
    static constexpr ObjectKindFacts kFacts{
        .name = "PlayerMuteki", .kinds = {{kKind, kKind}}, .loads = kSheets};

    PlayerMuteki();
    void DrawSprite() override;
};
