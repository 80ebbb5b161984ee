// Asuka at the end of the first world: two phases on the standard fight frame (gauges 60 and 80),
// met at 200 pixels, turning back at walls. Phase 1 draws from five patterns after 100 idle frames,
// phase 2 from five after 120; the spell volley of phase 1 runs straight into its jump.
#pragma once

#include "game/bosses/BossMoves.h"
#include "game/bosses/cAsukaBoss.h"
#include "game/core/ObjectKindFacts.h"

class Boss_Asuka : public cAsukaBoss {
  public:
    static constexpr int32_t kKind = 301;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet, ObjectKinds::kEnemyBulletHanshaBall,
                                         ObjectKinds::kEnemyBulletBoundBall, ObjectKinds::kMagicGet};
    // The portrait sheets it and its talks draw from.
    static constexpr SheetFile kPortraits[] = {{SpriteSlots::kRival, "img/asuka.png"}};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Asuka",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .loads = kPortraits,
                                            .lift = 10};

    static constexpr int32_t kPatterns = 5;
    static constexpr int32_t kIdleFrames[2] = {100, 120};

    // Her patterns by name (BossMoves.h): phase 1's are the spell volley, the jump, the fan, the aimed
    // shots and the dash; phase 2's the jump, the jumping bouncer, the aimed shots, the bouncing balls
    // and the dash.
    enum class Move : uint8_t {
        kNone,
        kIdle,
        kSpellVolley,
        kJump,
        kFanShot,
        kAimedShots,
        kChargeDash,
        kJumpingBouncer,
        kBouncingBalls,
    };
    static constexpr Move kMoves[2][kPatterns + 1] = {
        {Move::kIdle, Move::kSpellVolley, Move::kJump, Move::kFanShot, Move::kAimedShots, Move::kChargeDash},
        {Move::kIdle, Move::kJump, Move::kJumpingBouncer, Move::kAimedShots, Move::kBouncingBalls, Move::kChargeDash},
    };
    static constexpr Move MoveOf(int32_t phase, int32_t pattern) { return MoveIn(kMoves, phase, pattern, Move::kNone); }
    // The move under way: kNone outside her phases.
    Move CurrentMove() const { return MoveOf(FightPhase(), pattern); }

    Boss_Asuka();

  protected:
    void RunPhase(int32_t phase) override;

  private:
    void Idle(int32_t phase);
    void SpellVolley();
    void Jump(const char* voice);
    void FanShot();
    void AimedShots(int32_t phase);
    void ChargeDash(int32_t phase);
    void JumpingBouncer();
    void BouncingBalls();
};
