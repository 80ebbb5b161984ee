// The camera-start marker: creating it puts the game camera's corner and its start position on the
// marker (the factory does that); the object itself does nothing.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class CaremaStartObj : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 222;

    // The camera starts at its point.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{
        .name = "CaremaStartObj", .kinds = {{kKind, kKind}}, .adjust = &Adjust};

    CaremaStartObj();
};
