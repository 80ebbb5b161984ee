// The icicle: it hurts on touch and cannot be hurt; its box follows it. One placed to fall (dir 1)
// wakes when she is within 80 pixels across: it then carries the ice magic (the staff can knock it
// out), trembles for 50 frames and drops through the floor, to come back by the respawn. dir 0 never
// falls; dir 2 is the fall.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Turara : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 110;
    static constexpr int32_t kFallingKind = 111;  // made with dir 1

    // Placed 17 below its object-file point; made as 111 it has direction 1.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Turara",
                                            .kinds = {{kKind, kFallingKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kYukiEnemy),
                                            .adjust = &Adjust};

    static constexpr int32_t kIceMagic = 3;
    static constexpr int32_t kTrembleFrames = 50;

    Turara();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
