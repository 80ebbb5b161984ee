// The sheep butler: it wanders, hops or jumps by its state, turns at random and softly at walls, and
// is knocked out by a stomp or a shot. A knocked-out sheep tags itself in param3 (kTagKnockedOut on
// the first frame, kTagCounted after) so that the sheep boss counts each one exactly once.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class HitujiShituji : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kHitujiShituji;

    static constexpr ObjectKindFacts kFacts{.name = "HitujiShituji",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kEnemyPanic),
                                            .flags = KindFlag::kKillable};

    static constexpr int32_t kTagKnockedOut = 10000;
    static constexpr int32_t kTagCounted = 10010;
    // States (dir).
    static constexpr int32_t kWalking = 0;
    static constexpr int32_t kHopping = 1;
    static constexpr int32_t kOnGround = 2;
    static constexpr int32_t kInAir = 3;
    static constexpr int32_t kWaiting = 4;

    float walkSpeed = 0.0f;  // the speed it eases toward
    int32_t unused = 0;

    HitujiShituji();
    void Move() override;
    void FallAway() override;
    void Act() override;
    void DrawFrame() override;
    void DrawSprite() override;

  private:
    void Ease();
    void Rise();
    void RandomTurn();
    void Pose();
    void Tag();
    void KnockOutPose();

    bool drawnThisFrame_ = false;
};
