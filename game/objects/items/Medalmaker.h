// The medal maker: keeps one magic orb of its magic (p1) lying above it, making a new one 121 frames
// after the last was taken.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class Medalmaker : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 148;

    static constexpr int32_t kMakes[] = {ObjectKinds::kMagicGet};
    static constexpr ObjectKindFacts kFacts{.name = "Medalmaker",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .makes = kMakes};

    // Frames without an orb of its magic before it makes the next.
    static constexpr int32_t kDelay = 120;

    Medalmaker();
    void Move() override;
    void DrawSprite() override;
};
