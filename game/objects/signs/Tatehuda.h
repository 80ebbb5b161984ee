// The hint sign: while the heroine stands by it a speech balloon grows out of the screen's middle, and
// once it is full the sign's hint text is written in it. Its look comes from dir (set by the factory
// from the kind), its text from p3.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Tatehuda : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 203;

    // Its look is the place of the kind it is made as among the kinds it serves: 203-205 the signs
    // 0-2, 214 the sign 3, 216 the sign 4.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "Tatehuda",
                                            .kinds = {{203, 205}, {214, 214}, {216, 216}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    static constexpr float kNearDistance = 50.0f;
    static constexpr int32_t kFullFrame = 30;

    Tatehuda();
    void Act() override;
    void DrawSprite() override;

    int32_t playerNear = 0;  // 1 while she is within kNearDistance
    int32_t unused = 0;

  protected:
    // The balloon's step of a drawing frame, the balloon, and the text once it is full. The sign
    // itself is drawn by the caller.
    void DrawBalloon(const char* text);
    // The shared Act: whether she is near, and the balloon's shrinking while she is not.
    void Watch();
};
