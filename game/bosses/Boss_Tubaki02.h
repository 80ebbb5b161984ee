// Tubaki's rematch at the end of the fifth world: three phases (gauges 40, 40, 50) of five patterns
// each. She hovers (no gravity; her patterns steer her height), is met within 200 pixels across
// whatever the height, holds back her rabbit and maid summons while 80 small stage objects live, and
// her talk after the fight runs over an event picture.
#pragma once

#include "game/bosses/BossMoves.h"
#include "game/bosses/cTubakiBoss.h"
#include "game/core/ObjectKindFacts.h"

class Boss_Tubaki02 : public cTubakiBoss {
  public:
    static constexpr int32_t kKind = 305;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet,
                                         ObjectKinds::kEnemyBulletIceTubaki02,
                                         ObjectKinds::kEnemyBulletOutMove,
                                         ObjectKinds::kKoumori,
                                         ObjectKinds::kNormalUsagi,
                                         ObjectKinds::kPinkUsagi,
                                         ObjectKinds::kAoUsagi,
                                         ObjectKinds::kMidoriUsagi,
                                         ObjectKinds::kKiUsagi,
                                         ObjectKinds::kBigBallUsagi,
                                         ObjectKinds::kOkimonoSword,
                                         ObjectKinds::kGorstUsagi,
                                         ObjectKinds::kMeidosan,
                                         ObjectKinds::kMagicGet};
    // The portrait sheets it and its talks draw from.
    static constexpr SheetFile kPortraits[] = {{SpriteSlots::kRival, "img/tubaki.png"}};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Tubaki02",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .loads = kPortraits,
                                            .lift = 12};

    static constexpr int32_t kPatterns = 5;
    static constexpr int32_t kRedraws = 3;
    static constexpr int32_t kIdleFrames = 80;
    static constexpr int32_t kRingShots = 30;

    // Her patterns by name (BossMoves.h): phase 1's are the fan, the thunder, the sparks, the ice
    // sweep and the out-moving shot; phase 2's the rabbit volley, the ghost rabbits, the maids and their
    // sword, the bats and the out-moving shot; phase 3's the cross shots, the stars, the ring, the rabbit
    // volley and the out-moving shot.
    enum class Move : uint8_t {
        kNone,
        kIdle,
        kFan,
        kThunder,
        kSparks,
        kIceSweep,
        kOutMoveShot,
        kRabbitVolley,
        kGhostRabbits,
        kMaidsAndSword,
        kBats,
        kCrossShots,
        kStars,
        kRing,
    };
    static constexpr Move kMoves[3][kPatterns + 1] = {
        {Move::kIdle, Move::kFan, Move::kThunder, Move::kSparks, Move::kIceSweep, Move::kOutMoveShot},
        {Move::kIdle, Move::kRabbitVolley, Move::kGhostRabbits, Move::kMaidsAndSword, Move::kBats,
         Move::kOutMoveShot},
        {Move::kIdle, Move::kCrossShots, Move::kStars, Move::kRing, Move::kRabbitVolley, Move::kOutMoveShot},
    };
    static constexpr Move MoveOf(int32_t phase, int32_t pattern) { return MoveIn(kMoves, phase, pattern, Move::kNone); }
    // The move under way: kNone outside her phases.
    Move CurrentMove() const { return MoveOf(FightPhase(), pattern); }

    Boss_Tubaki02();

    int32_t smallEnemyCount = 0;  // small stage objects alive, as the summoning patterns last counted
    float batOffset = 0.0f;
    int32_t aimAngle = 0;  // the fan's aim; the ring's running angle

  protected:
    void RunPhase(int32_t phase) override;

  private:
    void Idle(int32_t phase);
    void UpdatePattern(int32_t phase);
    void Fan();
    void Thunder();
    void Sparks();
    void IceSweep();
    void OutMoveShot(int32_t phase);
    void RabbitVolley(int32_t phase);
    void GhostRabbits();
    void MaidsAndSword();
    void Bats();
    void CrossShots();
    void Stars();
    void Ring();
    // True while the summons may come (recounts the small objects first).
    bool MaySummon();
};
