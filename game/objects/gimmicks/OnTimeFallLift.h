// The lift that sinks while she stands on it and rises back to where it rested once she leaves it.
// dir 0 and 1 are its states (resting or rising, falling); an object file may give dir 2 (it rises
// faster and never falls) or 3 (it falls on its own), which never change.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/objects/gimmicks/FallLift.h"

class OnTimeFallLift : public FallLift {
  public:
    static constexpr int32_t kKind = 21;  // searched for as the falling lift

    static constexpr ObjectKindFacts kFacts{
        .name = "OnTimeFallLift", .kinds = {{23, 23}}, .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj)};

    OnTimeFallLift();
    void Move() override;
    void Act() override;

  private:
    void RiseBack(float step);
};
