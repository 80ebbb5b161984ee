// The magic orb: taking it gives the heroine its magic (dir, 1-26). p3 is its lifetime: 0 no limit,
// 10 no limit and sparkling (the medal maker's orbs), above 20 it blinks for its last 100 frames and
// vanishes after p3 frames (orbs knocked out of enemies). An orb cannot be taken in its first 21
// frames, while it drops out of whatever released it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class MagicGet : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kMagicGet;

    // Every orb starts with a hop upward.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "MagicGet", .kinds = {{kKind, kKind}}, .adjust = &Adjust};

    static constexpr int32_t kFirstMagic = 1;
    static constexpr int32_t kLastMagic = 26;
    static constexpr float kCollectDistance = 40.0f;
    static constexpr int32_t kUntouchableFrames = 20;
    static constexpr int32_t kSparkling = 10;

    MagicGet();
    void Move() override;
    void Act() override;
    void DrawSprite() override;
};
