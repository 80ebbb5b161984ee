// Lusha, the sorceress at the top of the extra world: she floats (no gravity, no map), teleports, and
// fights in six phases split by two scenes, with Falilina and Hina beside her as figures she draws and
// moves herself. Falilina hands the heroine a magic orb in the second half, Hina drops a life item at
// each later phase end. After the last phase two talks follow, the progress is saved and the heroine
// leaves through a door into the next area instead of the usual clear.
//
// States: 0 approach, 1 arrival talk, 4 fill, 5 phase 1, 6 fill, 7 phase 2, 8 fill, 9 phase 3 (the
// capture), 10 scene 1, 11 talk, 12 phase 4, 13 fill, 14 phase 5, 15 fill, 16 phase 6, 20 scene 2,
// 21 talk, 22 epilogue, 23 save and leave, 24 done.
#pragma once

#include <cstdint>

#include "game/bosses/BossMoves.h"
#include "game/bosses/BossPoseTable.h"
#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cBossBase.h"

class Boss_Lusha : public cBossBase {
  public:
    static constexpr int32_t kKind = 307;

    static constexpr int32_t kMakes[] = {ObjectKinds::kEnemyBullet,
                                         ObjectKinds::kEnemyBulletHinahasira,
                                         ObjectKinds::kEnemyBulletHinaChainMake,
                                         ObjectKinds::kEnemyBulletLushahasira,
                                         ObjectKinds::kEnemyBulletLushaCrystal,
                                         ObjectKinds::kEnemyBulletLushaLance,
                                         ObjectKinds::kEnemyBulletLushaSlowBullet,
                                         ObjectKinds::kTobiusaKuro,
                                         ObjectKinds::kOkane,
                                         ObjectKinds::kLifeItem,
                                         ObjectKinds::kMagicGet};
    // The portrait sheets it and its talks draw from.
    static constexpr SheetFile kPortraits[] = {{SpriteSlots::kRival, "img/lusha.png"},
                                               {SpriteSlots::kFalilina, "img/falilina.png"},
                                               {SpriteSlots::kHina, "img/hina.png"}};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Lusha",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .loads = kPortraits,
                                            .lift = 12};

    static constexpr int32_t kSheet = SpriteSlots::kRival;
    static constexpr int32_t kFalilinaSheet = SpriteSlots::kFalilina;
    static constexpr int32_t kHinaSheet = SpriteSlots::kHina;
    static constexpr int32_t kCircleSheet = SpriteSlots::kAddEffectThird;
    static constexpr int32_t kAuraSheet = SpriteSlots::kAddEffect;
    static constexpr int32_t kFadeSheet = SpriteSlots::kWipe;

    static constexpr int32_t kApproach = 0;
    static constexpr int32_t kArrivalTalk = 1;
    static constexpr int32_t kCapture = 9;
    static constexpr int32_t kScene1 = 10;
    static constexpr int32_t kMiddleTalk = 11;
    static constexpr int32_t kScene2 = 20;
    static constexpr int32_t kAfterTalk = 21;
    static constexpr int32_t kEpilogue = 22;
    static constexpr int32_t kLeaving = 23;
    static constexpr int32_t kDone = 24;

    // A gauge fill: maxHp becomes `gauge`, hp rises by `step` a frame up to it until frame > `frames`.
    struct Fill {
        int32_t state;
        float gauge;
        float step;
        int32_t frames;
        int32_t next;
    };
    static const Fill kFills[5];
    // The phase (1-6) a state fights, 0 for the others.
    static int32_t PhaseOf(int32_t state);

    static constexpr float kApproachDistance = 200.0f;
    // Her door out of the arena leads into the next area, to this point.
    static constexpr int32_t kDoorTargetX = 9360;
    static constexpr int32_t kDoorTargetY = 640;
    // Frames state 23 waits after the epilogue before the save and the door.
    static constexpr int32_t kLeaveFrame = 101;
    // The magic Falilina's orb gives.
    static constexpr int32_t kOrbMagic = 26;
    static constexpr int32_t kOrbKind = ObjectKinds::kMagicGet;
    static constexpr int32_t kLifeItemKind = ObjectKinds::kLifeItem;

    // Her voices fill these voice entries in the order of kVoiceFiles.
    static constexpr int32_t kFirstVoiceEntry = 87;
    static constexpr int32_t kVoiceCount = 18;
    static const char* const kVoiceFiles[kVoiceCount];

    int32_t aimAngle = 0;
    float falilinaX = -100.0f;
    float falilinaY = 100.0f;
    int32_t falilinaAnimFrame = 0;
    float hinaX = -100.0f;
    float hinaY = 100.0f;
    int32_t hinaAnimFrame = 0;
    int32_t hinaAnim = 0;
    int32_t ringAngle = 0;
    int32_t spriteAlpha = 255;  // set to 255 whenever anim changes
    int32_t fadeAlpha = 0;      // the scenes' white fade
    int32_t circleAngle = 0;
    int32_t orbCount = 0;

    // Her patterns by name (BossMoves.h), pattern 0 of each phase her idle drift (phase 6: the pause
    // between two crescents): phase 1's are the pillars from both sides, the ring of chains, the
    // counter stance and the counter it turns into; phase 2's the shots rising from below, the pillars
    // in turn and the summoned rabbits; phase 3's the capture; phase 4's the two crystals, the closing
    // ring and the aimed chains; phase 5's the gale, the lances, the sweep, the counter stance and the
    // spiral it turns into; phase 6's the crescent that bursts from her and the one that bursts away
    // from the heroine.
    enum class Move : uint8_t {
        kNone,
        kIdle,
        kPillars,
        kChainRing,
        kCounterStance,
        kCounter,
        kRisingShots,
        kPillarsInTurn,
        kSummonedRabbits,
        kCapture,
        kTwoCrystals,
        kClosingRing,
        kAimedChains,
        kGale,
        kLances,
        kSweep,
        kSpiral,
        kCrescent,
        kCrescentAway,
    };
    static constexpr Move kMoves[6][6] = {
        {Move::kIdle, Move::kPillars, Move::kChainRing, Move::kCounterStance, Move::kCounter, Move::kNone},
        {Move::kIdle, Move::kRisingShots, Move::kPillarsInTurn, Move::kSummonedRabbits, Move::kNone, Move::kNone},
        {Move::kIdle, Move::kCapture, Move::kNone, Move::kNone, Move::kNone, Move::kNone},
        {Move::kIdle, Move::kTwoCrystals, Move::kClosingRing, Move::kAimedChains, Move::kNone, Move::kNone},
        {Move::kIdle, Move::kGale, Move::kLances, Move::kSweep, Move::kCounterStance, Move::kSpiral},
        {Move::kIdle, Move::kCrescent, Move::kCrescentAway, Move::kNone, Move::kNone, Move::kNone},
    };
    static constexpr Move MoveOf(int32_t phase, int32_t pattern) { return MoveIn(kMoves, phase, pattern, Move::kNone); }
    // The move under way: kNone outside her phases.
    Move CurrentMove() const { return MoveOf(PhaseOf(state), pattern); }

    Boss_Lusha();

    void Update() override;
    void Collide() override;
    void DrawFrame() override;
    void DrawSprite() override;
    void LoadVoices() override;

    // The current phase's attack pattern, every Update of a phase state.
    void UpdatePattern();
    // Falilina hands out an orb of magic 26 unless one lies in the stage or the heroine holds it.
    void DropMagic();

    // Lusha's cell for `anim` at `animFrame` (as DrawSprite has held or wrapped it); false for a pose
    // she has no cell for.
    static bool CellOf(int32_t anim, int32_t animFrame, BossCell* out);
    // Hina's figure beside her: Hina's own cells, held at the ends of a cycle as Lusha's are.
    static bool HinaCellOf(int32_t anim, int32_t animFrame, BossCell* out);

  private:
    void EndPhase();
    void Approach();
    void Scene(bool second);
    void MiddleTalk();
    void Epilogue();
    void Leave();

    void Idle(int32_t phase);
    void Phase1();
    void Phase2();
    void Capture();
    void Phase4();
    void Phase5();
    void Phase6();
    void CounterStance(int32_t phase);
    void Counter();
    void Spiral();
    void Sweep();
    void Lances();
    void Gale();
    void Crescent();

    void Carry(int32_t magic);
    void Turn();
    void Appear();
    // anim 7 when she faces the heroine on her left, else 6 (the vanishing poses).
    void VanishFacing();
    void Teleport(float tx, float ty);
    // A counter's teleport keeps her x inside the map.
    void ClampToMap();
    void Effect(int32_t kind, int32_t subKind, int32_t angle) const;
    void EffectRingAt(float ex, float ey, int32_t kind, int32_t subKind, int32_t count, int32_t step) const;
    static void Make(float ox, float oy, int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4);
    int32_t Aim() const;
    // The heroine blown away from her by `factor` along the aim, each speed only while below 15.
    void Blow(float factor) const;
    static bool Exists(int32_t kind);
    void EndPattern();
    void Draw(int32_t slot, const StageRect& src, float dx, float dy, float w, float h, uint32_t color,
              int32_t angle = 0) const;
};
