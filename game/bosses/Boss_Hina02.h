// The dark Hina, the end of the normal story. Her fight keeps its own frame: two talks on the
// first drawn frames (during the second she turns dark and her music starts), a gauge fill and four
// phases with refills between them, Falilina standing by and throwing the heroine a life item at
// the start of phases 2 to 4. After the fourth phase a white flash, the achievements and one slot
// save, then the decision: with every moon shard of worlds 1 to 6 the moon-tower talk and the stage
// clear, otherwise the normal ending with its staff roll and the way back to the title.
#pragma once

#include <cstdint>

#include "game/bosses/BossMoves.h"
#include "game/core/ObjectKindFacts.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cBossBase.h"

class Boss_Hina02 : public cBossBase {
  public:
    static constexpr int32_t kKind = 306;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet,
                                         ObjectKinds::kEnemyBulletHinayari,
                                         ObjectKinds::kEnemyBulletHinahasira,
                                         ObjectKinds::kEnemyBulletHinaChainMake,
                                         ObjectKinds::kTensiKimousaSiro,
                                         ObjectKinds::kTensiKimousaAo,
                                         ObjectKinds::kTensiKimousaOrange,
                                         ObjectKinds::kLifeItem,
                                         ObjectKinds::kMagicGet};
    // The portrait sheets it and its talks draw from.
    static constexpr SheetFile kPortraits[] = {{SpriteSlots::kRival, "img/hina.png"},
                                               {SpriteSlots::kFalilina, "img/falilina.png"}};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Hina02",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .loads = kPortraits,
                                            .lift = 12};

    static constexpr int32_t kSheet = SpriteSlots::kRival;
    static constexpr int32_t kFalilinaSheet = SpriteSlots::kFalilina;
    static constexpr int32_t kAuraSheet = SpriteSlots::kAddEffect;

    // The states of her frame.
    static constexpr int32_t kOpening = 0;
    static constexpr int32_t kTalkBefore = 1;
    static constexpr int32_t kTurnDark = 2;
    static constexpr int32_t kTalkAfter = 3;
    static constexpr int32_t kFill = 4;
    static constexpr int32_t kPhase1 = 5;
    static constexpr int32_t kPhase4 = 11;
    static constexpr int32_t kDefeat = 12;
    static constexpr int32_t kDecision = 15;
    static constexpr int32_t kNormalEnding = 16;
    static constexpr int32_t kToTitle = 17;
    static constexpr int32_t kMoonTower = 20;
    static constexpr int32_t kTowerClear = 21;
    static constexpr int32_t kDone = 22;
    static constexpr int32_t kFillFrames = 70;
    // The defeat's flash: the scene is set anew under the full white, which ends after this frame.
    static constexpr int32_t kSceneFrame = 260;
    static constexpr int32_t kDefeatEnd = 450;
    // Patterns each phase draws from.
    static constexpr int32_t kPatterns[4] = {4, 4, 5, 5};

    // Her voices fill these voice entries in the order of kVoiceFiles (the first is the heroine's
    // line the talk before the fight plays).
    static constexpr int32_t kFirstVoiceEntry = 87;
    static constexpr int32_t kVoiceCount = 14;
    static const char* const kVoiceFiles[kVoiceCount];

    // The staff roll: six rows of the sheet, each this wide, entering from the right at their start
    // frame and sliding left 2 pixels a frame.
    struct RollRow {
        int32_t width;
        int32_t base;
        int32_t start;
    };
    static constexpr RollRow kRollRows[6] = {{976, 400, 0},     {962, 888, 488},   {930, 1369, 969},
                                             {1008, 1834, 1434}, {942, 2338, 1938}, {932, 2809, 2409}};

    // The stages whose moon shards open the tower: worlds 1 to 6 with 6, 6, 7, 7, 7 and 6 stages.
    static constexpr int32_t kShardStages[6] = {6, 6, 7, 7, 7, 6};
    static bool AllMoonShards();

    // The slot save of the decision (the game data's own; tests count it).
    static void (*saveSlot)();

    // Her patterns by name (BossMoves.h): phase 1's are the spear, the laser, the dark shots and the
    // double shots; phase 2's the four corners, the angels, the twin spears and the orange summons; phase
    // 3's the pillars, the chain makers, the rain, the five pairs and the volleys; phase 4's the scatter,
    // the pillar chase, the spiral, the laser again and the chain.
    enum class Move : uint8_t {
        kNone,
        kIdle,
        kSpear,
        kLaser,
        kDarkShots,
        kDoubleShots,
        kFourCorners,
        kAngelSummons,
        kTwinSpears,
        kOrangeSummons,
        kPillars,
        kChainMakers,
        kRain,
        kFivePairs,
        kVolleys,
        kScatter,
        kPillarChase,
        kSpiral,
        kLaserAgain,
        kChain,
    };
    static constexpr Move kMoves[4][6] = {
        {Move::kIdle, Move::kSpear, Move::kLaser, Move::kDarkShots, Move::kDoubleShots, Move::kNone},
        {Move::kIdle, Move::kFourCorners, Move::kAngelSummons, Move::kTwinSpears, Move::kOrangeSummons, Move::kNone},
        {Move::kIdle, Move::kPillars, Move::kChainMakers, Move::kRain, Move::kFivePairs, Move::kVolleys},
        {Move::kIdle, Move::kScatter, Move::kPillarChase, Move::kSpiral, Move::kLaserAgain, Move::kChain},
    };
    static constexpr Move MoveOf(int32_t phase, int32_t pattern) { return MoveIn(kMoves, phase, pattern, Move::kNone); }
    // The phase (1-4) she fights in, 0 in her other states; the move under way (kNone outside them).
    int32_t FightPhase() const {
        return state >= kPhase1 && state <= kPhase4 && (state - kPhase1) % 2 == 0 ? (state - kPhase1) / 2 + 1 : 0;
    }
    Move CurrentMove() const { return MoveOf(FightPhase(), pattern); }

    Boss_Hina02();

    float playerDistance = 0.0f;
    int32_t aimAngle = 0;
    int32_t rollFrame = 0;
    float falilinaX = 100.0f;
    float falilinaY = 100.0f;
    int32_t falilinaFrame = 0;
    float strikeX = 0.0f;
    int32_t flashAlpha = 0;

    void Update() override;
    void Collide() override;
    void DrawFrame() override;
    void DrawSprite() override;
    void LoadVoices() override;

    // The attack patterns of the current phase.
    void UpdatePattern();
    // The start of phases 2 to 4: Falilina's life item.
    void UpdateSub();
    // Falilina.
    void DrawFrameSub();
    // The staff roll.
    void DrawExtra();
    // The decision: the stage's shard of this visit, the route, the achievements, the save.
    void Decide();

  private:
    void StateStep();
    void Defeat();
    void Idle(int32_t phase);
    void Voice(int32_t entry) const;
    void Se(const char* file) const;
    void Effect(float ex, float ey, int32_t kind, int32_t subKind, int32_t angle) const;
    void Shot(float sx, float sy, int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4 = 0) const;
    void Ring(float rx, float ry, int32_t count) const;
    void ShotPair(float speed) const;
    void Carry(int32_t magic);
    void End(int32_t lastFrame);
    void Turn(float speed, float margin);
    void Toward(float speed, float margin);
    void Flee(float speed);
    void Face();
    void TurnInPlace(float speed, float margin, bool airPoses);
    int32_t Aim(float fromX, float fromY) const;
    // The phase patterns.
    void Spear();
    void Laser();
    void DarkShots();
    void DoubleShots();
    void FourCorners();
    void AngelSummons();
    void TwinSpears();
    void OrangeSummons();
    void Pillars();
    void ChainMakers();
    void Rain();
    void FivePairs();
    void Volleys();
    void Scatter();
    void PillarChase();
    void Spiral();
    void LaserAgain();
    void Chain();
};
