// A door to another area of the stage: p1 the area, p3 and p4 the column and row where the heroine
// comes out, p2 the picture (0 or not 0).
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class NormalDoor : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kNormalDoor;

    static constexpr ObjectKindFacts kFacts{.name = "NormalDoor", .kinds = {{kKind, kKind}}};

    NormalDoor();
    void Act() override;
    void DrawSprite() override;
};
