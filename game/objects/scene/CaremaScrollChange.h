// The scroll change: once the view reaches it, the auto-scroll turns to the direction p4 names
// (0 left, 1 up, 2 down at speed 1, 3 right; any other value changes nothing). Like the camera stop
// it acts on every second frame while in view.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class CaremaScrollChange : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 224;

    static constexpr ObjectKindFacts kFacts{.name = "CaremaScrollChange", .kinds = {{kKind, kKind}}};

    static constexpr int32_t kLeft = 0;
    static constexpr int32_t kUp = 1;
    static constexpr int32_t kDown = 2;
    static constexpr int32_t kRight = 3;

    CaremaScrollChange();
    void Move() override;
};
