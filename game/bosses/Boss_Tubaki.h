// Tubaki at the end of the second world: two phases (gauges 60 and 80) of six patterns each, falling
// slowly, met within 200 pixels in a straight line. Her music starts as the talk before the fight
// ends; her summons have no cap.
#pragma once

#include "game/bosses/BossMoves.h"
#include "game/bosses/cTubakiBoss.h"
#include "game/core/ObjectKindFacts.h"

class Boss_Tubaki : public cTubakiBoss {
  public:
    static constexpr int32_t kKind = 302;

    static constexpr int32_t kMakes[] = {
        ObjectKinds::kEnemyBullet, ObjectKinds::kEnemyBulletSlow, ObjectKinds::kTubakiArmor,
        ObjectKinds::kTubakiDrill, ObjectKinds::kKoumori,         ObjectKinds::kNormalUsagi,
        ObjectKinds::kKuroUsagi,   ObjectKinds::kPinkUsagi,       ObjectKinds::kMagicGet};
    // The portrait sheets it and its talks draw from.
    static constexpr SheetFile kPortraits[] = {{SpriteSlots::kRival, "img/tubaki.png"}};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Tubaki",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .loads = kPortraits,
                                            .lift = 12};

    static constexpr int32_t kPatterns = 6;
    static constexpr int32_t kRedraws = 2;
    static constexpr int32_t kIdleFrames = 80;

    // Her patterns by name (BossMoves.h): phase 1's are the fire bursts, the armour, the thrown
    // rabbits, the drill rows, the bats and the slow shot; phase 2's the fire rings, the drill rows, the
    // stars, the bats, the slow shot and the rabbit volley.
    enum class Move : uint8_t {
        kNone,
        kIdle,
        kFireBursts,
        kArmour,
        kThrownRabbits,
        kDrillRows,
        kBats,
        kSlowShot,
        kFireRings,
        kStars,
        kRabbitVolley,
    };
    static constexpr Move kMoves[2][kPatterns + 1] = {
        {Move::kIdle, Move::kFireBursts, Move::kArmour, Move::kThrownRabbits, Move::kDrillRows, Move::kBats,
         Move::kSlowShot},
        {Move::kIdle, Move::kFireRings, Move::kDrillRows, Move::kStars, Move::kBats, Move::kSlowShot,
         Move::kRabbitVolley},
    };
    static constexpr Move MoveOf(int32_t phase, int32_t pattern) { return MoveIn(kMoves, phase, pattern, Move::kNone); }
    // The move under way: kNone outside her phases.
    Move CurrentMove() const { return MoveOf(FightPhase(), pattern); }

    Boss_Tubaki();

    float batOffset = 0.0f;  // where the next bat appears, from her centre
    int32_t drillCount = 0;  // drills thrown so far in the drill rows

  protected:
    void RunPhase(int32_t phase) override;

  private:
    void Idle(int32_t phase);
    void UpdatePattern(int32_t phase);
    void FireBursts();
    void Armour();
    void ThrownRabbits();
    void DrillRows(int32_t phase);
    void Bats(int32_t every, int32_t from);
    void SlowShot(int32_t phase);
    void FireRings();
    void Stars();
    void RabbitVolley();
    // Every shot of a burst after the fire sound: `count` shots at angle step, step·2, ...
    void Burst(int32_t count, int32_t step, float speed);
};
