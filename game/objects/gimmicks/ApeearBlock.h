// The appear block: faint and passable (dir 0) until its switch is pressed, then solid (dir 1) until
// stage play's appear-block timer runs out and puts it back.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class ApeearBlock : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 27;

    static constexpr ObjectKindFacts kFacts{.name = "ApeearBlock", .kinds = {{kKind, kKind}}};

    ApeearBlock();
    void DrawSprite() override;
};
