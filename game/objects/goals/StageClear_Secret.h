// The secret goal: the goal with a narrower band, recorded as the stage's secret clear and leaving by
// the secret exit.
#pragma once

#include "game/objects/goals/StageClear.h"

class StageClear_Secret : public StageClear {
  public:
    static constexpr int32_t kKind = 211;

    StageClear_Secret();
};
