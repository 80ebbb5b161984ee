// The camera stop: once the view reaches it, the auto-scroll halts where it is. With an activity
// range of 0 it is never "near" the camera, so the activation pass switches it on and off by turns
// and it acts on every second frame while in view.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class CaremaStopObj : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 223;

    static constexpr ObjectKindFacts kFacts{.name = "CaremaStopObj", .kinds = {{kKind, kKind}}};

    CaremaStopObj();
    void Move() override;
};
