// The sheep pen: from its starting frame (p4) on it lets out a sheep butler every p3 frames, with its
// own state (p1) and a speed (p2) less 0 to 2. A pen with no positive interval lets out nothing.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Hituji_Start : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 161;

    static constexpr int32_t kMakes[] = {ObjectKinds::kHitujiShituji};
    static constexpr ObjectKindFacts kFacts{.name = "Hituji_Start",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .makes = kMakes};

    Hituji_Start();
    void Move() override;
    void DrawSprite() override;
};
