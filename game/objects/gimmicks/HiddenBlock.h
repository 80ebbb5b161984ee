// The hidden block: solid (dir 0) until its switch is pressed, then faint and passable (dir 1) until
// stage play's hidden-block timer runs out and puts it back.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class HiddenBlock : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 29;

    // p3 is its angle.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{
        .name = "HiddenBlock", .kinds = {{kKind, kKind}}, .adjust = &Adjust};

    HiddenBlock();
    void DrawSprite() override;
};
