// The block the heroine can carry: she picks it up by pressing against its side with DASH held, it
// floats beside her while she walks, and she drops (throws) it by letting go of DASH, crouching,
// rolling into the ball, or being hurt. dir 0 lies, dir 1 is carried.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class CareerBlock : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 60;

    // Made as 130; the object carries kKind (60), the field the rails and lifts search for.
    static constexpr ObjectKindFacts kFacts{
        .name = "CareerBlock", .kinds = {{130, 130}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    // Carried, its centre keeps this far beside hers.
    static constexpr float kCarryOffset = 30.0f;
    // Dropped on purpose, it moves this much further the way she faces.
    static constexpr float kDropStep = 5.0f;

    CareerBlock();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

  private:
    void Drop(bool step);
};
