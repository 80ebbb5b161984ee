// A rail start: the rail lift standing on it takes its direction (dir 2 down, 4 left, 6 right, 8 up)
// when it starts, and again whenever it comes back onto it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class LineLift_Line_Start : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 51;

    // Its direction by the kind it is made as (56-59: 2, 4, 6, 8), placed 40 along it.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{
        .name = "LineLift_Line_Start", .kinds = {{56, 59}}, .adjust = &Adjust};

    LineLift_Line_Start();
    void DrawSprite() override;
};
