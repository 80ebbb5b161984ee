// Asuka's rematch in the fourth world: three phases on the standard fight frame (gauges 40, 40, 50),
// met at 280 pixels, placed against walls rather than turned, and kept inside the map's sides. She
// only starts a pattern on the ground; phase 1 draws from three patterns, phases 2 and 3 from four.
// Her talk after the fight runs over the event pictures.
#pragma once

#include "game/bosses/BossMoves.h"
#include "game/bosses/cAsukaBoss.h"
#include "game/core/ObjectKindFacts.h"

class Boss_Asuka02 : public cAsukaBoss {
  public:
    static constexpr int32_t kKind = 304;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kEnemyBulletBoundBall2Asuka,
                                         ObjectKinds::kMagicGet};
    // The portrait sheets it and its talks draw from.
    static constexpr SheetFile kPortraits[] = {{SpriteSlots::kRival, "img/asuka.png"}};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Asuka02",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .loads = kPortraits,
                                            .lift = 10};

    static constexpr int32_t kPatterns[3] = {3, 4, 4};
    static constexpr int32_t kCrossfireShots = 15;

    // Her patterns by name (BossMoves.h): phase 1's are the lobbed shots, the high jump and the dash;
    // phase 2's the bouncing ball, the ring and pair of wheels, the jumping ball and the dash; phase 3's
    // the leap with the ice, the dash, the aimed volley and the crossfire.
    enum class Move : uint8_t {
        kNone,
        kIdle,
        kLobbedShots,
        kHighJump,
        kChargeDash,
        kBouncingBall,
        kRingAndPair,
        kJumpingBall,
        kLeapAndIce,
        kAimedVolley,
        kCrossfire,
    };
    static constexpr Move kMoves[3][5] = {
        {Move::kIdle, Move::kLobbedShots, Move::kHighJump, Move::kChargeDash, Move::kNone},
        {Move::kIdle, Move::kBouncingBall, Move::kRingAndPair, Move::kJumpingBall, Move::kChargeDash},
        {Move::kIdle, Move::kLeapAndIce, Move::kChargeDash, Move::kAimedVolley, Move::kCrossfire},
    };
    static constexpr Move MoveOf(int32_t phase, int32_t pattern) { return MoveIn(kMoves, phase, pattern, Move::kNone); }
    // The move under way: kNone outside her phases.
    Move CurrentMove() const { return MoveOf(FightPhase(), pattern); }

    Boss_Asuka02();

    // The high jump's drop pair fired as she fell past the heroine; cleared as phase 1 draws anew.
    uint8_t dropFired = 0;

    // The frame's collision, then once more inside the map's sides.
    void Collide() override;

  protected:
    void RunPhase(int32_t phase) override;
    void BeforeAfterTalk() override;

  private:
    void Idle(int32_t phase);
    void Choose(int32_t phase);
    void LobbedShots();
    void HighJump();
    void ChargeDash(int32_t phase);
    void BouncingBall();
    void RingAndPair();
    void JumpingBall();
    void LeapAndIce();
    void AimedVolley();
    void Crossfire();
    void DropPair(float speed);
};
