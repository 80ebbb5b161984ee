// The snow child: it drifts toward her side, speeding up by 0.05 a frame to the speed it was placed
// with, falls at a constant 4 pixels a frame, and turns at walls and ledges. With p4 1 it also stops
// when she is near (within 130 pixels across and 320 up or down, after 80 frames) and throws rings
// of six shots every 10 frames from frame 30 to 60 of its stop, each ring turned 5000 further.
// param3 marks its first frame (set then; the respawn restores it); dir is its state.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Yukinko : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 105;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet};
    static constexpr ObjectKindFacts kFacts{.name = "Yukinko",
                                            .kinds = {{kKind, 106}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kYukiEnemy),
                                            .makes = kMakes,
                                            .flags = KindFlag::kKillable};

    static constexpr int32_t kRingShots = 6;
    static constexpr int32_t kRingStep = 10922;  // a sixth of a turn

    float topSpeed = 0.0f;

    Yukinko();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

  private:
    void Accelerate();
};
