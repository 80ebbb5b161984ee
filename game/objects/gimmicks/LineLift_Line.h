// A piece of the rail lift's rail. dir is its keypad code: the corners 1, 3, 7 and 9 turn the lift,
// 2, 4 and 5 only renew its allowance. param3 is 1 once the lift has passed it (disarmed) until a
// rail start re-arms it. A code outside these draws nothing.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class LineLift_Line : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 50;

    // Its keypad code by the kind it is made as: 50-55 the corners 1, 3, 7, 9 and 2, 4; 60 the
    // code 5; 25 takes p1.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{
        .name = "LineLift_Line", .kinds = {{25, 25}, {50, 55}, {60, 60}}, .adjust = &Adjust};

    LineLift_Line();
    void DrawSprite() override;
};
