// The goal: a gate with a pole; the heroine passing the narrow band just right of the pole clears the
// stage. Stage play runs the clear sequence from the flags set here.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class StageClear : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 210;

    static constexpr ObjectKindFacts kFacts{
        .name = "StageClear",
        .kinds = {{kKind, kKind}},
        .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj, SpriteSlots::kFrontObj)};

    StageClear();
    void Act() override;
    void DrawSprite() override;

  protected:
    // The band of the heroine's x that clears: strictly between x + 40 and x + bandEnd.
    float bandEnd = 70.0f;
    uint8_t secret = 0;        // the secret goal: secret flags instead of the plain ones
    float poleCellX = 512.0f;  // cells on the common and the front sheets
    float gateCellX = 0.0f;
};
