// The secret goal: the goal with a narrower band, recorded as the stage's secret clear and leaving by
// the secret exit.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/objects/goals/StageClear.h"

class StageClear_Secret : public StageClear {
  public:
    static constexpr int32_t kKind = 211;

    static constexpr ObjectKindFacts kFacts{
        .name = "StageClear_Secret",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj, SpriteSlots::kFrontObj)};

    StageClear_Secret();
};
