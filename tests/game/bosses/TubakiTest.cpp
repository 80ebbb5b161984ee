// Tubaki's two bosses on a stage of their own (a floor between two walls): where each meets the
// heroine (in a straight line, or across any height), the drill rows of both phases on their frames
// and offsets, the rematch's cap on summons at 79 and 80 small stage objects (the ghost rabbits not
// capped), the ring of thirty shots around the heroine, the refills' and the defeat's voices with
// the field cleared at each fight's own time, the fall of the first and the hover of the rematch,
// and the cells of her sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/VelaMath.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/bossparts/Tubaki_Drill.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "game/objects/castle/GorstUsagi.h"
#include "game/objects/castle/Meidosan.h"
#include "game/objects/field/OkimonoSword.h"
#include "game/objects/rabbits/AoUsagi.h"
#include "game/objects/rabbits/BigBallUsagi.h"
#include "game/objects/rabbits/KiUsagi.h"
#include "game/objects/rabbits/KuroUsagi.h"
#include "game/objects/rabbits/MidoriUsagi.h"
#include "game/objects/rabbits/NormalUsagi.h"
#include "game/objects/rabbits/PinkUsagi.h"
#include "game/talk/cTalkSystem.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

// What one Update made: effects as "effect kind/sub", objects with their parameters and place,
// sounds by file; with the pattern frame it was made on.
struct TubakiMade {
    // Pattern frame passed to Tick, counted from 1 by the tests' loops.
    int32_t f;
    // An effect as "effect kind/sub", an object's factory kind as a number string, or a sound's
    // file name; Only matches on this exactly.
    std::string what;
    // Set only for made objects; null for effects and sounds, so a non-null object tells the entry
    // apart as an object.
    const cEnemyObjectBase* object = nullptr;
};

// The factory's kind number an object was made for (its class's own kind field may differ).
int32_t FactoryKind(const cEnemyObjectBase* o) {
    // Keyed on each object's dynamic type, so a made object is reported by the kind it was
    // requested with even where its own kind field differs.
    static const std::pair<std::type_index, int32_t> kClasses[] = {
        {typeid(NormalUsagi), 1},   {typeid(KuroUsagi), 2},   {typeid(PinkUsagi), 4},
        {typeid(AoUsagi), 6},       {typeid(MidoriUsagi), 8}, {typeid(KiUsagi), 9},
        {typeid(BigBallUsagi), 10}, {typeid(OkimonoSword), 74}, {typeid(GorstUsagi), 117},
        {typeid(Meidosan), 118},    {typeid(EnemyBullet), 400}, {typeid(Tubaki_Drill), 407},
    };
    for (const auto& [type, kind] : kClasses) {
        if (std::type_index(typeid(*o)) == type) return kind;
    }
    // Types not in the table, such as Fill's plain objects, report their kind field as set.
    return o->kind;
}

class TubakiBosses : public ::testing::Test {
  protected:
    // Rows 10 and 11 are solid in SetUp, so this height and the stand height below are fixed for
    // every test.
    static constexpr float kFloorTop = 400.0f;  // the top of row 11's cells
    // 370, thirty above the floor top: the height Spawn and PlayerAt use when none is given.
    static constexpr float kStandY = kFloorTop - 30.0f;

    void SetUp() override {
        // Twelve rows of forty cells: her start in row 9 at column 2, and a floor two rows thick
        // beneath.
        std::vector<std::string> rows(12, std::string(40, ' '));
        rows[9][2] = StageHarness::kStart;
        rows[10] = std::string(40, StageHarness::kSolid);
        rows[11] = std::string(40, StageHarness::kSolid);
        // Kept so Fresh can reload the same map after the stage's objects are cleared.
        rows_ = rows;
        harness_.Load(rows);
        sounds_.clear();
        quads_.clear();
        // The lambdas capture nothing, so they can only reach the static sound and quad lists;
        // every SE and voice lands in one list in play order.
        stageServices.playSe = [](const char* f) { sounds_.push_back(f); };
        stageServices.playVoice = [](const char* f) { sounds_.push_back(f); };
        stageServices.queueQuad = [](const StageQuad& q) { quads_.push_back(q); };
    }
    void TearDown() override {
        // The boss, talk system and event lock are globals shared by every test, so each is put
        // back here.
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        stagePlay.eventLock = 0;
    }

    template <class Boss>
    Boss* Spawn(float x, float y = kStandY) {
        // Deleting the previous boss lets one test spawn several in turn.
        delete currentBoss;
        auto* b = new Boss;
        b->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
        // Bosses begin standing; tests of a fall clear this themselves.
        b->onGround = 1;
        currentBoss = b;
        stagePlay.bossPresent = 1;
        // Only what this boss makes is seen by Only and the made-object checks.
        made_.clear();
        return b;
    }
    static void Start(cBossBase& b, int32_t state, int32_t pattern) {
        // State equal to prevState and pattern equal to lastPattern, with frame 0, put the boss at
        // the very start of the given pattern.
        b.state = b.prevState = state;
        b.pattern = b.lastPattern = pattern;
        b.frame = 0;
    }
    // Both the current and last positions are set, since the checks read lastX and lastY.
    static void PlayerAt(float x, float y = kStandY) {
        player.x = player.lastX = x;
        player.y = player.lastY = y;
    }

    void Tick(cBossBase& b, int32_t f) {
        // Counts taken before the update, so only what this Update and Collide add is recorded.
        const int32_t e0 = objectManager.effectIndex;
        const size_t o0 = objectManager.objects.size();
        const size_t s0 = sounds_.size();
        b.Update();
        b.Collide();
        // The effects live in a ring of n slots; effectIndex names the last one written.
        const int32_t n = static_cast<int32_t>(objectManager.effects.size());
        // Walks from the slot after the old index up to the new one, so effects come out in
        // creation order; an unchanged index lists none.
        for (int32_t i = e0; i != objectManager.effectIndex;) {
            i = (i + 1) % n;
            const cEffectObjectBase* e = objectManager.effects[static_cast<size_t>(i)];
            made_.push_back({f, "effect " + std::to_string(e->kind) + "/" + std::to_string(e->subKind)});
        }
        // New objects are appended, so those past the old size are this frame's, in creation
        // order.
        for (size_t i = o0; i < objectManager.objects.size(); ++i) {
            const cEnemyObjectBase* o = objectManager.objects[i];
            made_.push_back({f, std::to_string(FactoryKind(o)), o});
        }
        for (size_t i = s0; i < sounds_.size(); ++i) made_.push_back({f, sounds_[i]});
    }
    // Keeps made_'s order, so pairs and rings can be checked by position.
    std::vector<TubakiMade> Only(const std::string& what) const {
        std::vector<TubakiMade> out;
        for (const TubakiMade& m : made_) {
            if (m.what == what) out.push_back(m);
        }
        return out;
    }
    // Plain stage objects of `kind`, standing in for what fills the stage.
    void Fill(int32_t count, int32_t kind) {
        for (int32_t i = 0; i < count; ++i) {
            auto* o = new cEnemyObjectBase;
            o->kind = kind;
            o->SetPosition(100, 100);
            harness_.AddObject(o);
        }
    }

    // The stage afresh, without objects.
    void Fresh() {
        // Clears the objects before the map is reloaded, so a case starts with no objects left
        // from the one before.
        ClearStageObjects();
        harness_.Load(rows_);
    }

    // Builds the map for each test; Fresh reuses it.
    StageHarness harness_;
    std::vector<std::string> rows_;
    std::vector<TubakiMade> made_;
    // Static because SetUp's capture-free lambdas write to it.
    static inline std::vector<std::string> sounds_;
    static inline std::vector<StageQuad> quads_;
};

// The case's boss stands at x 1000, height 300; only her last position and the fight vary.
TEST_F(TubakiBosses, TheRematchMeetsHerAcrossAnyHeightTheFirstFightOnlyInAStraightLine) {
    struct Case {
        bool rematch;
        float lastX;
        float lastY;
        bool talks;
    };
    // With the 3-step walk, 810 becomes 813, 187 from the boss, and 790 becomes 793, 207 away; at
    // 207 neither fight talks, at 187 the first fight talks only when she is level with it.
    const Case cases[] = {
        {false, 810.0f, 700.0f, false}, {true, 810.0f, 700.0f, true},    // 190 across, 400 below
        {false, 810.0f, 300.0f, true},  {true, 810.0f, 300.0f, true},    // level with her
        {false, 790.0f, 300.0f, false}, {true, 790.0f, 700.0f, false},   // 207 across after the step
    };
    for (const Case& c : cases) {
        // Labels each case with its fight and her last position.
        SCOPED_TRACE(testing::Message() << (c.rematch ? "305 " : "302 ") << c.lastX << "," << c.lastY);
        // Both fights go through the shared base pointer so one check serves both.
        cStandardBoss* b = c.rematch ? static_cast<cStandardBoss*>(Spawn<Boss_Tubaki02>(1000.0f, 300.0f))
                                     : static_cast<cStandardBoss*>(Spawn<Boss_Tubaki>(1000.0f, 300.0f));
        PlayerAt(c.lastX, c.lastY);
        talkSystem = cTalkSystem{};
        // With the event lock held, one DrawFrame walks her in and decides whether the talk
        // begins.
        stagePlay.eventLock = 1;
        b->DrawFrame();
        EXPECT_EQ(player.lastX, c.lastX + 3.0f) << "walked in by 3";
        // Still approaching means she is shown running toward the boss; talking means standing and
        // facing it.
        EXPECT_EQ(b->state, c.talks ? cStandardBoss::kTalk : cStandardBoss::kApproach);
        EXPECT_EQ(player.anim, c.talks ? cPlayer::kPoseStandRight : cPlayer::kPoseRunRight);
    }
}

TEST_F(TubakiBosses, DrillRowsBreakOutPairByPairOnTheirFramesAndOffsets) {
    struct Case {
        int32_t state;
        int32_t pattern;
        int32_t first;  // the frame of the first pair
        int32_t every;
        float spread;  // the offset grows by this per pair, from 50
        int32_t end;
    };
    // Worked ends: 126 + 6 × 39 = 360 and 85 + 5 × 39 = 280 for the fortieth pair, each one frame
    // before its end; 50 + 30 × 40 = 1250 and 50 + 40 × 40 = 1650 for its offset.
    for (const Case& c : {Case{3, 4, 126, 6, 30.0f, 361}, Case{5, 2, 85, 5, 40.0f, 281}}) {
        SCOPED_TRACE(c.state);
        Boss_Tubaki* b = Spawn<Boss_Tubaki>(800.0f, 300.0f);
        PlayerAt(400.0f);
        Start(*b, c.state, c.pattern);
        // Index f - 1 holds her height as frame f began, which is what each drill's spawn height
        // is measured from.
        std::vector<float> ys;  // her height as each frame began
        for (int32_t f = 1; f <= c.end; ++f) {
            ys.push_back(b->y);
            Tick(*b, f);
            // The pattern must hold to its last frame; the assertion stops the case at the first
            // early end.
            if (f < c.end) {
                ASSERT_EQ(b->pattern, c.pattern) << f;
            }
        }
        // Pattern 0 on the end frame marks the pattern as done.
        EXPECT_EQ(b->pattern, 0) << "it ends at " << c.end;
        EXPECT_EQ(b->magicId, 3);
        EXPECT_EQ(b->anim, 10) << "the attack pose toward her on the left";
        // Drills come out in pairs on the same frame: the right one first, then the left.
        const std::vector<TubakiMade> drills = Only("407");
        ASSERT_EQ(drills.size(), 80u) << "40 pairs";
        EXPECT_EQ(b->drillCount, 40);
        for (size_t k = 0; k < drills.size(); k += 2) {
            const int32_t n = static_cast<int32_t>(k / 2) + 1;
            SCOPED_TRACE(n);
            // Frame of pair n: the first pair's frame plus every × (n - 1).
            const int32_t f = c.first + c.every * (n - 1);
            EXPECT_EQ(drills[k].f, f);
            EXPECT_EQ(drills[k + 1].f, f);
            // Pair 1 in state 3 stands 50 + 30 = 80 either side of her x of 800.
            const float offset = 50.0f + c.spread * static_cast<float>(n);
            EXPECT_NEAR(drills[k].object->spawnX, 800.0f + offset, 1.0f);
            EXPECT_NEAR(drills[k + 1].object->spawnX, 800.0f - offset, 1.0f);
            EXPECT_NEAR(drills[k].object->spawnY, ys[static_cast<size_t>(f - 1)] + 20.0f, 1.0f);
        }
        // The last made drill is the fortieth pair's left one, 1250 or 1650 to her left.
        EXPECT_NEAR(drills.back().object->spawnX, 800.0f - (c.state == 3 ? 1250.0f : 1650.0f), 1.0f);
        // One floor-break sound per pair.
        EXPECT_EQ(Only("SE/floorbrake_first.wav").size(), 40u);
        EXPECT_EQ(Only("SE/freeze.wav").size(), 1u);
    }
}

TEST_F(TubakiBosses, TheRematchHoldsBackItsSummonsWhileEightySmallObjectsLive) {
    struct Case {
        int32_t state;
        int32_t pattern;
        int32_t small;  // small stage objects already there
        std::vector<std::string> made;  // in order
        int32_t end;
    };
    // The cap counts small objects already there plus those the pattern makes: 79 leaves room for
    // exactly one more, 80 for none.
    const std::vector<Case> cases = {
        {5, 1, 0, {"1", "9", "6", "8", "4"}, 160},
        {5, 1, 79, {"1"}, 160},  // the first rabbit makes 80: the rest hold back
        {5, 1, 80, {}, 160},
        {5, 3, 79, {"118", "118", "74"}, 251},  // all three on one frame
        {5, 3, 80, {}, 251},
        {5, 2, 80, {"117", "117", "117", "117"}, 181},  // ghost rabbits are not counted against
        {7, 4, 79, {"10"}, 160},
        {7, 4, 80, {}, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << "/" << c.pattern << " with " << c.small);
        // Each case needs the stage empty of the previous case's summons and fillers.
        Fresh();
        Boss_Tubaki02* b = Spawn<Boss_Tubaki02>(800.0f, 300.0f);
        Fill(c.small, 30);
        // Five shots are added each time; the cases where nothing is made show they do not count
        // toward the cap.
        Fill(5, 400);  // shots are not small objects
        PlayerAt(400.0f);
        Start(*b, c.state, c.pattern);
        for (int32_t f = 1; f <= c.end; ++f) Tick(*b, f);
        EXPECT_EQ(b->pattern, 0);
        std::vector<std::string> made;
        // Objects only; effects and sounds carry no object.
        for (const TubakiMade& m : made_) {
            if (m.object != nullptr) made.push_back(m.what);
        }
        EXPECT_EQ(made, c.made);
        // The ghost rabbits never count.
        EXPECT_EQ(b->smallEnemyCount, c.pattern == 2 ? 0 : c.small + static_cast<int32_t>(c.made.size()));
    }
}

// She hovers at (800, 200) with the heroine at (500, 330); the ring is centred on the heroine.
TEST_F(TubakiBosses, TheRingOfThirtyShotsStandsAroundTheHeroine) {
    Boss_Tubaki02* b = Spawn<Boss_Tubaki02>(800.0f, 200.0f);
    PlayerAt(500.0f, 330.0f);
    Start(*b, 7, 3);
    // The pattern runs to 201; the shots all come on frame 120.
    for (int32_t f = 1; f <= 201; ++f) Tick(*b, f);
    EXPECT_EQ(b->pattern, 0);
    const std::vector<TubakiMade> shots = Only("400");
    ASSERT_EQ(shots.size(), 30u);
    for (size_t k = 0; k < shots.size(); ++k) {
        const int32_t i = static_cast<int32_t>(k) + 1;
        SCOPED_TRACE(i);
        const cEnemyObjectBase* o = shots[k].object;
        // Shot i's angle is 2184 × i in sixteen bits; the thirtieth, 65520, is still below 65536,
        // so none wraps.
        const auto a = static_cast<uint16_t>(2184 * i);
        EXPECT_EQ(shots[k].f, 120);
        // Across the ring the radius is 460 and down it 440.
        EXPECT_NEAR(o->spawnX, 500.0f + 460.0f * VelaMath::Cos(a), 1.0f);
        EXPECT_NEAR(o->spawnY, 330.0f + 440.0f * VelaMath::Sin(a), 1.0f);
        EXPECT_EQ(o->spawnDir, 4);
        EXPECT_EQ(o->spawnSpeed, -1.0f);
        EXPECT_EQ(o->spawnParam3, 2184 * i);
        EXPECT_EQ(o->param4, 210);
    }
    // The aim angle is left at the last shot's angle, 65520.
    EXPECT_EQ(b->aimAngle, 2184 * 30);
    EXPECT_EQ(b->magicId, 3);
}

// Through the refills and the defeat: the voices on the refills' first frames, the phase end (her
// hurt pose, no voice), and the field cleared on the defeat's first frame in the rematch but only as
// the first fight's talk begins; both talk after the fight in state 10.
TEST_F(TubakiBosses, RefillsAndTheDefeatSpeakAndClearTheFieldEachAtItsOwnTime) {
    struct Case {
        bool rematch;
        std::vector<std::string> refillVoices;  // in order
        const char* defeatVoice;
        int32_t clearedOnFrame;  // of the defeated state
    };
    // The first fight speaks no voice at refills or defeat and clears the field on frame 91 of the
    // defeat; the rematch clears on frame 1.
    const Case cases[] = {
        {false, {}, nullptr, 91},
        {true, {"voice/tu_damage01.wav", "voice/tu_damage02.wav"}, "voice/tu_damage03.wav", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rematch ? "305" : "302");
        Fresh();
        cStandardBoss* b = c.rematch ? static_cast<cStandardBoss*>(Spawn<Boss_Tubaki02>(800.0f, 300.0f))
                                     : static_cast<cStandardBoss*>(Spawn<Boss_Tubaki>(800.0f));
        PlayerAt(400.0f);
        Start(*b, cStandardBoss::kFirstFill, 0);
        std::vector<std::string> voices;
        // At most 2000 updates; each fight phase is ended at once, so the loop runs through every
        // refill until the defeated state.
        for (int32_t i = 0; i < 2000 && b->state != b->DefeatedState(); ++i) {
            // Voices are read from Update alone; the phase-end sounds come from Collide and are
            // checked on their own.
            sounds_.clear();
            b->Update();
            for (const std::string& s : sounds_) {
                if (s.rfind("voice/", 0) == 0) voices.push_back(s);
            }
            const bool fighting = b->FightPhase() > 0;
            // Zero health makes the following Collide end the phase.
            if (fighting) b->hp = 0.0f;  // beaten at once
            const int32_t before = b->state;
            // Cleared so that only Collide's sounds are compared below.
            sounds_.clear();
            b->Collide();
            if (fighting) {
                SCOPED_TRACE(before);
                // Each phase end steps the state on by one.
                EXPECT_EQ(b->state, before + 1);
                EXPECT_EQ(b->anim, 8) << "hurt, facing the heroine on her left";
                EXPECT_EQ(sounds_, std::vector<std::string>{"SE/bossbrake.wav"}) << "no voice at a phase end";
            }
        }
        ASSERT_EQ(b->state, b->DefeatedState());
        EXPECT_EQ(voices, c.refillVoices);
        EXPECT_EQ(b->phasesLeft, 0);
        EXPECT_EQ(b->AfterTalkState(), 10);

        // Something on the field while she lies defeated: a shot.
        objectManager.CreateObject(500.0f, 300.0f, 400, 1, 1.0f, 0, 0);
        // The shot just made is the last object; its remove flag shows when the field is cleared.
        const cEnemyObjectBase* shot = objectManager.objects.back();
        ASSERT_EQ(shot->kind, 400);
        sounds_.clear();
        int32_t clearedAt = -1;
        // At most 200 updates, leaving once the talk state follows the defeat.
        for (int32_t i = 0; i < 200 && b->state == b->DefeatedState(); ++i) {
            b->Update();
            b->Collide();
            // The defeat state's frame on the update that first marked the shot.
            if (clearedAt < 0 && shot->remove != 0) clearedAt = b->frame;
        }
        EXPECT_EQ(b->state, 10);
        EXPECT_EQ(b->frame, 91) << "after 90 frames";
        EXPECT_EQ(clearedAt, c.clearedOnFrame);
        std::vector<std::string> defeatVoices;
        for (const std::string& s : sounds_) {
            if (s.rfind("voice/", 0) == 0) defeatVoices.push_back(s);
        }
        EXPECT_EQ(defeatVoices, c.defeatVoice != nullptr ? std::vector<std::string>{c.defeatVoice}
                                                         : std::vector<std::string>{});
        EXPECT_EQ(talkSystem.finished, 0) << "the talk after the fight has begun";
    }
}

// Both are spawned at height 100 off the ground; the first fight accelerates down, the rematch
// keeps its place.
TEST_F(TubakiBosses, TheFirstFallsTheRematchHoversAndBothArePushedUpFromBelowTheMap) {
    Boss_Tubaki* fall = Spawn<Boss_Tubaki>(800.0f, 100.0f);
    fall->onGround = 0;
    PlayerAt(400.0f);
    // Twenty updates at 0.1 each make 2.0 from rest.
    for (int32_t i = 0; i < 20; ++i) fall->Update();
    EXPECT_NEAR(fall->vy, 2.0f, 0.01f) << "0.1 a frame";
    EXPECT_GT(fall->y, 100.0f);

    Boss_Tubaki02* hover = Spawn<Boss_Tubaki02>(800.0f, 100.0f);
    hover->onGround = 0;
    // No gravity in the rematch: neither speed nor height changes.
    for (int32_t i = 0; i < 20; ++i) hover->Update();
    EXPECT_EQ(hover->vy, 0.0f);
    EXPECT_EQ(hover->y, 100.0f);

    // The map's height is used as its bottom edge.
    const float bottom = static_cast<float>(mapBase.height);
    for (const bool rematch : {false, true}) {
        SCOPED_TRACE(rematch);
        cStandardBoss* b = rematch ? static_cast<cStandardBoss*>(Spawn<Boss_Tubaki02>(800.0f))
                                   : static_cast<cStandardBoss*>(Spawn<Boss_Tubaki>(800.0f));
        // Placed on the bottom edge and falling at 2, one update must put it 3 above, whatever its
        // fall.
        b->y = bottom;
        b->vy = 2.0f;
        b->Update();
        EXPECT_EQ(b->y, bottom - 3.0f);
    }
}

TEST_F(TubakiBosses, HerCellsCycleAndTheHurtPosesStandStill) {
    struct Case {
        int32_t anim;
        int32_t animFrame;
        StageRect src;
        float ox, oy;
    };
    // Cells are 40 wide; the offsets are half the cell, so dst is the cell centred on her: 20
    // across, 32 down for height 64, 33 for 66.
    const Case cases[] = {
        {0, 0, {0, 0, 40, 64}, 20, 32},      {0, 27, {120, 0, 40, 64}, 20, 32},
        {1, 7, {200, 0, 40, 64}, 20, 32},    {2, 35, {200, 64, 40, 64}, 20, 32},
        {3, 0, {240, 64, 40, 64}, 20, 32},   {4, 19, {120, 128, 40, 66}, 20, 33},
        {5, 5, {200, 128, 40, 66}, 20, 33},  {8, 0, {360, 0, 40, 64}, 20, 32},
        {9, 0, {320, 0, 40, 64}, 20, 32},    {10, 0, {160, 194, 40, 64}, 20, 32},
        {11, 15, {120, 194, 40, 64}, 20, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        BossCell cell;
        // With 7 frames per cell in pose 0, frame 27 falls in the fourth cell: 27 / 7 = 3, and 3 ×
        // 40 = 120.
        ASSERT_TRUE(cTubakiBoss::kPoses.CellOf(c.anim, c.animFrame, &cell));
        EXPECT_EQ(cell.src.x, c.src.x);
        EXPECT_EQ(cell.src.y, c.src.y);
        EXPECT_EQ(cell.src.w, c.src.w);
        EXPECT_EQ(cell.src.h, c.src.h);
        // The offsets are stored negated, placing the cell's centre on her position.
        EXPECT_EQ(cell.dst.x, -c.ox);
        EXPECT_EQ(cell.dst.y, -c.oy);
    }
    BossCell cell;
    // Pose 6 has no cells, and pose 0's 28 frames end at 27.
    EXPECT_FALSE(cTubakiBoss::kPoses.CellOf(6, 0, &cell)) << "never set";
    EXPECT_FALSE(cTubakiBoss::kPoses.CellOf(0, 28, &cell)) << "past the cycle";
    EXPECT_EQ(cTubakiBoss::kPoses.CycleFrames(2), 36);
    EXPECT_EQ(cTubakiBoss::kPoses.CycleFrames(9), 1);

    // Drawn: the cycle wraps at its end, and a new pose starts its own afresh.
    Boss_Tubaki* b = Spawn<Boss_Tubaki>(800.0f);
    PlayerAt(400.0f);
    // The done state is used here so that only DrawFrame advances her animation.
    b->state = b->DoneState();
    b->anim = b->prevAnim = 0;
    std::vector<float> xs;
    // 29 draws: one whole 28-frame cycle of pose 0 and the first frame of the next.
    for (int32_t i = 0; i < 29; ++i) {
        quads_.clear();
        b->DrawFrame();
        ASSERT_EQ(quads_.size(), 1u);
        xs.push_back(quads_[0].src.x);
    }
    EXPECT_EQ(xs[0], 0.0f);
    EXPECT_EQ(xs[6], 40.0f) << "the seventh frame shows the second cell";
    EXPECT_EQ(xs[27], 0.0f) << "wrapped after 4 x 7";
    EXPECT_EQ(quads_[0].slot, cTubakiBoss::kSheet);
    // Her x of 800 less the 20 offset, moved by the camera.
    EXPECT_EQ(quads_[0].dst.x, 800.0f - 20.0f - gameCamera.x);
    // A new pose with prevAnim left at 0 must start from its first cell: pose 11's frame 0 is at x
    // 0, where frame 15 showed 120.
    b->anim = 11;
    quads_.clear();
    b->DrawFrame();
    ASSERT_EQ(quads_.size(), 1u);
    EXPECT_EQ(quads_[0].src.x, 0.0f);
    EXPECT_EQ(quads_[0].src.y, 194.0f);
}

}  // namespace
