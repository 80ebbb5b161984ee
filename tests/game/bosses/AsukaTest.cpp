// Asuka's two bosses on a stage of their own (a floor between two walls): the phase-1 spell volley's
// shots, effects and voices on their frames and its hand-over to the jump, the rematch's crossfire
// from both sides, the rematch's state numbers with the refill and defeat voices and the gauge only
// in the gauge and phase states, the idle choice on the re-seeded generator (after the idle time;
// the rematch only on the ground, its last phase with a second redraw), the dash's touch, and the
// cells of her sheet with their cycles.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "game/core/GameRandom.h"
#include "game/core/StageServices.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/cTalkSystem.h"
#include "tests/support/StageHarness.h"
#include "tools/mkdata/DemoArt.h"

namespace {

using testsupport::StageHarness;

// What one Update made, with the pattern frame it was made on.
struct Made {
    // The frame number Tick's caller passes in, not a value read from the boss; together with
    // `what` it makes up the defaulted equality, so an expected list matches only if every entry
    // has the same frame and text, in the same order.
    int32_t f;
    std::string what;
    bool operator==(const Made&) const = default;
};
// Lets gtest print each Made as "frame: text" when a vector comparison fails.
std::ostream& operator<<(std::ostream& o, const Made& m) { return o << m.f << ": " << m.what; }

// One boss on a 40-column floor, with the stage's sound and quad hooks routed into the static
// lists below; each test spawns its own bosses and reads back what they made.
class AsukaBosses : public ::testing::Test {
  protected:
    static constexpr float kFloorTop = 400.0f;  // the top of row 11's cells
    // Her centre when standing, 30 above the floor: 370, the height the spell volley's shots start
    // from.
    static constexpr float kStandY = kFloorTop - 30.0f;

    // Row 9 holds the heroine's start and rows 10 and 11 are solid. The static lists outlive a
    // test, so they are emptied here before the hooks refill them.
    void SetUp() override {
        std::vector<std::string> rows(12, std::string(40, ' '));
        rows[9][2] = StageHarness::kStart;
        rows[10] = std::string(40, StageHarness::kSolid);
        rows[11] = std::string(40, StageHarness::kSolid);
        harness_.Load(rows);
        sounds_.clear();
        quads_.clear();
        // The hooks are captureless lambdas, so they can only reach static members. Sound effects
        // and voices share one list, so Tick sees them in the order they were played.
        stageServices.playSe = [](const char* f) { sounds_.push_back(f); };
        stageServices.playVoice = [](const char* f) { sounds_.push_back(f); };
        stageServices.queueQuad = [](const StageQuad& q) { quads_.push_back(q); };
    }
    // Cases that loop delete the previous boss themselves before each Spawn; this catches the last
    // one.
    void TearDown() override {
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
    }

    template <class Boss>
    Boss* Spawn(float x) {
        // The new boss is owned through currentBoss from here on. Its y is fixed at standing
        // height, ground contact is set on, and bossPresent is raised.
        auto* b = new Boss;
        b->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(kStandY));
        b->onGround = 1;
        currentBoss = b;
        stagePlay.bossPresent = 1;
        return b;
    }
    // The boss in a phase state with `pattern` about to start.
    static void Start(cBossBase& b, int32_t state, int32_t pattern) {
        // State and pattern are set with their previous values alike, and the frame is reset to 0,
        // so a caller counting from 1 lines up with the pattern's own frames.
        b.state = b.prevState = state;
        b.pattern = b.lastPattern = pattern;
        b.frame = 0;
    }
    // Sets the current and last positions alike; y defaults to standing height.
    static void PlayerAt(float x, float y = kStandY) {
        player.x = player.lastX = x;
        player.y = player.lastY = y;
    }

    // One update and collision of the boss (the update and step passes), with what it made: effects
    // as "effect kind/sub", shots as "kind(p1, p2, p3) at x,y", sounds by file.
    void Tick(cBossBase& b, int32_t f) {
        // Snapshots taken before the update: the effect ring's write index, the object count and
        // the sound count. Anything past them afterwards was made by this one Update and Collide.
        const int32_t e0 = objectManager.effectIndex;
        const size_t o0 = objectManager.objects.size();
        const size_t s0 = sounds_.size();
        b.Update();
        b.Collide();
        const int32_t n = static_cast<int32_t>(objectManager.effects.size());
        // The effects form a ring, so new ones are the slots after e0 up to and including the
        // current index. With 8 slots, e0 = 6 and an index of 1, these are slots 7, 0 and 1.
        for (int32_t i = e0; i != objectManager.effectIndex;) {
            i = (i + 1) % n;
            const cEffectObjectBase* e = objectManager.effects[static_cast<size_t>(i)];
            made_.push_back({f, "effect " + std::to_string(e->kind) + "/" + std::to_string(e->subKind)});
        }
        // Objects appended after o0 are this frame's shots, e.g. "400(11, 5, 0) at 600,370". Speed
        // and position are cut to whole numbers.
        for (size_t i = o0; i < objectManager.objects.size(); ++i) {
            const cEnemyObjectBase* o = objectManager.objects[i];
            made_.push_back({f, std::to_string(o->kind) + "(" + std::to_string(o->spawnDir) + ", " +
                                    std::to_string(static_cast<int>(o->spawnSpeed)) + ", " +
                                    std::to_string(o->spawnParam3) + ") at " +
                                    std::to_string(static_cast<int>(o->spawnX)) + "," +
                                    std::to_string(static_cast<int>(o->spawnY))});
        }
        // Within one frame, effects come before shots and shots before sounds; the tests filter by
        // prefix, so this order across kinds never matters to them.
        for (size_t i = s0; i < sounds_.size(); ++i) made_.push_back({f, sounds_[i]});
    }
    // What was made whose text starts with `prefix`.
    std::vector<Made> Only(const std::string& prefix) const {
        std::vector<Made> out;
        for (const Made& m : made_) {
            // rfind with start 0 works as a starts-with test. "400" picks out shots of kind 400,
            // and "SE/" and "voice/" pick out sounds.
            if (m.what.rfind(prefix, 0) == 0) out.push_back(m);
        }
        return out;
    }

    StageHarness harness_;
    std::vector<Made> made_;
    // Static inline so the captureless hooks set in SetUp can push to them.
    static inline std::vector<std::string> sounds_;
    static inline std::vector<StageQuad> quads_;
};

// Two cases: the heroine at 1000, to the right of the boss at 600, gets shots of speed 5, and at
// 200, to the left, gets speed -5.
TEST_F(AsukaBosses, SpellVolleyFiresOnItsFramesAndHandsOverToTheJump) {
    struct Case {
        float playerX;
        const char* shot;  // the shot as made at 140, 210 and 280
    };
    for (const Case& c : {Case{1000.0f, "400(11, 5, 0) at 600,370"}, Case{200.0f, "400(11, -5, 0) at 600,370"}}) {
        SCOPED_TRACE(c.playerX);
        made_.clear();
        delete currentBoss;
        Boss_Asuka* a = Spawn<Boss_Asuka>(600.0f);
        PlayerAt(c.playerX);
        // State 3 is the first phase state and pattern 1 is the volley.
        Start(*a, 3, 1);
        for (int32_t f = 1; f <= 340; ++f) {
            Tick(*a, f);
            if (f == 1) {
                EXPECT_EQ(a->holdsMagic, 1);
                EXPECT_EQ(a->magicId, 1);
            }
            // The pattern holds through frame 339 and hands over on frame 340, which is checked
            // after the loop.
            if (f < 340) {
                ASSERT_EQ(a->pattern, 1) << f;
            }
            // Pose 8 faces right and pose 9 faces left, following the heroine's side.
            EXPECT_EQ(a->anim, c.playerX > 600.0f ? 8 : 9) << "she faces the heroine";
        }
        EXPECT_EQ(Only("voice/"), (std::vector<Made>{{15, "voice/a_eisyou02.wav"}, {140, "voice/a_magic03a.wav"}}));
        EXPECT_EQ(Only("400"), (std::vector<Made>{{140, c.shot}, {210, c.shot}, {280, c.shot}}));
        EXPECT_EQ(Only("SE/"), (std::vector<Made>{{140, "SE/shot_m.wav"}, {210, "SE/shot_m.wav"}, {280, "SE/shot_m.wav"}}));
        EXPECT_EQ(Only("effect 35"), (std::vector<Made>{{125, "effect 35/0"}, {195, "effect 35/0"}}));
        const std::vector<Made> sparks = Only("effect 33/3");
        // A spark on every sixth frame: 6, 12, …, 336, which makes 340 / 6 = 56 in integer
        // division.
        ASSERT_EQ(sparks.size(), 340u / 6);
        for (const Made& m : sparks) EXPECT_EQ(m.f % 6, 0);
        // Two voices, three shots, three shot sounds, two effects of kind 35, and the sparks;
        // nothing else may appear.
        EXPECT_EQ(made_.size(), 2 + 3 + 3 + 2 + sparks.size()) << "nothing else";

        // At 340 the jump follows straight away: no idle pattern between.
        EXPECT_EQ(a->pattern, 2);
        EXPECT_EQ(a->frame, 0);
        made_.clear();
        // The jump's first frame: a new magic id, an upward speed beyond 14, and its voice and
        // sound on that same frame.
        Tick(*a, 1);
        EXPECT_EQ(a->pattern, 2);
        EXPECT_EQ(a->magicId, 10);
        EXPECT_LT(a->vy, -14.0f);
        EXPECT_EQ(Only("voice/"), (std::vector<Made>{{1, "voice/a_jump02.wav"}}));
        EXPECT_EQ(Only("SE/"), (std::vector<Made>{{1, "SE/jump.wav"}}));
    }
}

// The rematch's crossfire: state 7 is its third phase and pattern 4 is the crossfire. With the
// heroine on her right, shots enter at x -40 moving +4; with the heroine on her left, at the map
// width plus 40 moving -4.
TEST_F(AsukaBosses, CrossfireEntersFromTheSideBehindHerAtRandomHeights) {
    const int32_t w = mapBase.width;
    struct Case {
        float playerX;
        int32_t anim;
        int32_t fromX;
        int32_t speed;
    };
    for (const Case& c : {Case{1000.0f, 8, -40, 4}, Case{200.0f, 9, w + 40, -4}}) {
        SCOPED_TRACE(c.anim);
        made_.clear();
        delete currentBoss;
        Boss_Asuka02* a = Spawn<Boss_Asuka02>(600.0f);
        PlayerAt(c.playerX);
        Start(*a, 7, 4);
        for (int32_t f = 1; f <= 370; ++f) {
            Tick(*a, f);
            if (f < 370) {
                ASSERT_EQ(a->pattern, 4) << f;
            }
        }
        EXPECT_EQ(a->pattern, 0) << "it ends at 370";
        EXPECT_EQ(a->anim, c.anim);
        EXPECT_EQ(a->magicId, 4);
        const std::vector<Made> shots = Only("400");
        ASSERT_EQ(shots.size(), static_cast<size_t>(Boss_Asuka02::kCrossfireShots));
        for (size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(shots[i].what);
            // One shot every 18 frames, starting at frame 72.
            EXPECT_EQ(shots[i].f, 72 + 18 * static_cast<int32_t>(i));
            const std::string head = "400(11, " + std::to_string(c.speed) + ", 0) at " + std::to_string(c.fromX) + ",";
            ASSERT_EQ(shots[i].what.rfind(head, 0), 0u);
            // The text after the fixed head is the shot's y, which stoi reads as a whole number;
            // it must fall between 240 above and 199 below her centre.
            const int y = std::stoi(shots[i].what.substr(head.size()));
            EXPECT_GE(y, static_cast<int>(a->y) - 240);
            EXPECT_LE(y, static_cast<int>(a->y) + 199);
        }
        EXPECT_EQ(Only("SE/shot_m.wav").size(), shots.size());
        EXPECT_EQ(Only("voice/"), (std::vector<Made>{{50, "voice/a_magic03.wav"}}));
        EXPECT_EQ(Only("SE/charge01.wav"), (std::vector<Made>{{50, "SE/charge01.wav"}}));
        EXPECT_EQ(Only("effect 9/"), (std::vector<Made>{{50, "effect 9/0"}}));
    }
}

// The rematch numbers its phase states 3, 5 and 7, with refill states 4 and 6 between them,
// followed by the defeat, after-talk, clear and done states 8 to 11.
TEST_F(AsukaBosses, TheRematchNumbersItsThreePhasesAndCallsOutAtRefillsAndDefeat) {
    Boss_Asuka02* a = Spawn<Boss_Asuka02>(600.0f);
    PlayerAt(1000.0f);
    EXPECT_EQ(a->DefeatedState(), 8);
    EXPECT_EQ(a->AfterTalkState(), 9);
    EXPECT_EQ(a->ClearState(), 10);
    EXPECT_EQ(a->DoneState(), 11);
    EXPECT_EQ(a->phaseCount, 3);
    EXPECT_EQ(a->turnAtWall, 0);

    struct Step {
        int32_t phaseState;
        float gaugeAfter;  // the next fill's value; 0 for the last phase
    };
    for (const Step& s : {Step{3, 40.0f}, Step{5, 50.0f}, Step{7, 0.0f}}) {
        SCOPED_TRACE(s.phaseState);
        Start(*a, s.phaseState, 0);
        // A gauge below zero ends the phase in the collision pass of a single Tick, moving the
        // state on by one.
        a->hp = -3.0f;
        made_.clear();
        Tick(*a, 0);  // the phase ends in the collision
        ASSERT_EQ(a->state, s.phaseState + 1);
        EXPECT_EQ(a->anim, 11) << "hurt, facing her";
        // The last phase goes straight to defeat, with the defeat voice on that same tick.
        if (s.gaugeAfter == 0.0f) {
            EXPECT_EQ(Only("voice/a_damage"), (std::vector<Made>{{0, "voice/a_damage02.wav"}}));
            EXPECT_EQ(a->phasesLeft, 0);
            continue;
        }
        EXPECT_TRUE(Only("voice/a_damage").empty());
        // Ticks only while the refill state lasts; 92 frames is a cap. The voice is expected at f
        // = 2, the refill's frame 1, counting the ending tick as frame 0.
        for (int32_t f = 1; f <= 92 && a->state == s.phaseState + 1; ++f) Tick(*a, f);
        EXPECT_EQ(Only("voice/a_damage"), (std::vector<Made>{{2, "voice/a_damage01a.wav"}})) << "on the refill's frame 1";
        // After the refill, the next phase state holds a full gauge: 40, then 50.
        EXPECT_EQ(a->state, s.phaseState + 2);
        EXPECT_EQ(a->maxHp, s.gaugeAfter);
        EXPECT_EQ(a->hp, s.gaugeAfter) << "refilled from below 0";
    }
}

TEST_F(AsukaBosses, TheGaugeShowsOnlyInTheGaugeAndPhaseStates) {
    struct Case {
        bool rematch;
        int32_t firstGauge, lastGauge, done;
    };
    // Asuka shows the gauge from state 2 through 5 (done is 9); the rematch shows it from 2
    // through 7 (done is 11).
    for (const Case& c : {Case{false, 2, 5, 9}, Case{true, 2, 7, 11}}) {
        SCOPED_TRACE(c.rematch);
        delete currentBoss;
        cStandardBoss* b = c.rematch ? static_cast<cStandardBoss*>(Spawn<Boss_Asuka02>(600.0f))
                                     : static_cast<cStandardBoss*>(Spawn<Boss_Asuka>(600.0f));
        for (int32_t s = 0; s <= c.done; ++s) {
            if (s == cStandardBoss::kTalk || s == b->AfterTalkState()) continue;  // the talks draw their own
            b->state = s;
            quads_.clear();
            b->DrawFrame();
            int gauge = 0;
            int sheet = 0;
            for (const StageQuad& q : quads_) {
                gauge += q.slot == cBossBase::kGaugeSheet;
                // A bool added to an int counts 1 per matching quad. Every state must draw exactly
                // one quad from her sheet.
                sheet += q.slot == cAsukaBoss::kSheet;
            }
            EXPECT_EQ(gauge > 0, s >= c.firstGauge && s <= c.lastGauge) << "state " << s;
            EXPECT_EQ(sheet, 1) << "state " << s;
        }
    }
}

TEST_F(AsukaBosses, TheIdleChoiceComesAfterTheIdleTimeFromTheReseededGenerator) {
    // The first two draws of a seed, and a seed whose first three draws of four patterns agree.
    auto draws = [](uint32_t seed, int32_t n, int32_t count) {
        GameRandom::Seed(seed);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < n; ++i) out.push_back(GameRandom::Next() % count + 1);
        return out;
    };
    uint32_t triple = 1;
    // Scans seeds upward from 1 until the first two draws out of 4 are equal; t3 then holds that
    // seed's first three draws.
    while (true) {
        const std::vector<int32_t> d = draws(triple, 2, 4);
        if (d[0] == d[1]) break;
        ++triple;
    }
    const std::vector<int32_t> t3 = draws(triple, 3, 4);

    struct Case {
        const char* name;
        bool rematch;
        int32_t state;
        int32_t idle;      // frames before the draw
        uint32_t seed;
        int32_t last;      // lastPattern before the draw
        int32_t expected;  // the pattern drawn
    };
    const std::vector<int32_t> a5 = draws(7, 2, 5);
    const std::vector<int32_t> r3 = draws(9, 2, 3);
    // a5[0] % 5 + 1 always differs from a5[0] (5 gives 1, any other value gives itself plus 1), so
    // that case draws no repeat. Setting lastPattern to the first draw forces a redraw: the second
    // draw. In the rematch's later phases the redraw may repeat again (t3[1] equals t3[0]); phase
    // 2 keeps it, while phase 3 redraws once more, giving t3[2].
    const Case cases[] = {
        {"Asuka, phase 1, no repeat", false, 3, 100, 7, a5[0] % 5 + 1, a5[0]},
        {"Asuka, phase 1, a repeat drawn again", false, 3, 100, 7, a5[0], a5[1]},
        {"Asuka, phase 2", false, 5, 120, 7, a5[0] % 5 + 1, a5[0]},
        {"rematch, phase 1", true, 3, 120, 9, r3[0], r3[1]},
        {"rematch, phase 2 keeps a second repeat", true, 5, 90, triple, t3[0], t3[1]},
        {"rematch, phase 3 draws a third time", true, 7, 90, triple, t3[0], t3[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete currentBoss;
        cBossBase* b = c.rematch ? static_cast<cBossBase*>(Spawn<Boss_Asuka02>(600.0f))
                                 : static_cast<cBossBase*>(Spawn<Boss_Asuka>(600.0f));
        PlayerAt(1200.0f);
        Start(*b, c.state, 0);
        b->lastPattern = c.last;
        // Raised here so that the phase-1 rematch case can show the draw clears it.
        if (c.rematch) static_cast<Boss_Asuka02*>(b)->dropFired = 1;
        // Seeded after Start, so the boss's draw reads the case's seed from its start; the draws
        // lambda above reseeds on its own.
        GameRandom::Seed(c.seed);
        for (int32_t f = 1; f < c.idle; ++f) {
            b->Update();
            // Only Update runs, with no collision pass, so ground contact is forced back on and
            // the wall flag cleared after every frame.
            b->onGround = 1;
            b->hitWall = 0;
            ASSERT_EQ(b->pattern, 0) << f;
        }
        if (c.rematch) {
            // In the air she waits, whatever the time.
            b->onGround = 0;
            // Thirty more frames in the air, already past the idle time, still draw nothing for
            // the rematch.
            for (int32_t i = 0; i < 30; ++i) b->Update();
            ASSERT_EQ(b->pattern, 0) << "not in the air";
            b->onGround = 1;
        }
        b->Update();
        EXPECT_EQ(b->pattern, c.expected);
        EXPECT_EQ(b->lastPattern, c.expected);
        EXPECT_EQ(b->frame, 0);
        if (c.rematch && c.state == 3) {
            EXPECT_EQ(static_cast<Boss_Asuka02*>(b)->dropFired, 0);
        }
    }
}

TEST_F(AsukaBosses, OnlyTheSecondPhaseDashHurtsBeforeItMoves) {
    struct Case {
        int32_t state;
        int32_t hurtFrom;  // the first pattern frame on which she is hurt standing by
    };
    // Pattern 5 is the dash. In the first phase, standing 30 to her right hurts from frame 41; in
    // the second phase it hurts from frame 1.
    for (const Case& c : {Case{3, 41}, Case{5, 1}}) {
        SCOPED_TRACE(c.state);
        harness_.Place(0, 0);
        // A fresh heroine with 3 lives, so the first frame on which a life is lost marks the first
        // hurt.
        player = cPlayer{};
        player.life = 3;
        delete currentBoss;
        Boss_Asuka* a = Spawn<Boss_Asuka>(600.0f);
        Start(*a, c.state, 5);
        int32_t hurtAt = 0;
        for (int32_t f = 1; f <= 45 && hurtAt == 0; ++f) {
            // She is placed anew every frame, 30 to the boss's right at the boss's height, and
            // ground contact is forced because Collide never runs.
            PlayerAt(a->x + 30.0f, a->y);
            a->Update();
            a->onGround = 1;
            if (player.life < 3) hurtAt = f;
        }
        EXPECT_EQ(hurtAt, c.hurtFrom);
    }
}

TEST_F(AsukaBosses, CellsComeFromHerSheetAndCycleByThePose) {
    struct Case {
        int32_t anim, animFrame;
        StageRect src, dst;
    };
    const Case cases[] = {
        {0, 27, {84, 0, 30, 70}, {-14, -39, 30, 70}},
        {1, 0, {112, 0, 30, 70}, {-14, -39, 30, 70}},
        {2, 29, {330, 70, 66, 66}, {-33, -35, 67, 66}},  // a pixel wider drawn than cut
        {3, 5, {66, 136, 67, 66}, {-33, -35, 66, 66}},   // and the other way round
        {4, 8, {266, 202, 43, 74}, {-21, -37, 43, 74}},
        {5, 3, {352, 202, 43, 74}, {-21, -37, 43, 74}},
        {6, 2, {0, 202, 30, 74}, {-15, -37, 30, 74}},
        {7, 6, {150, 202, 30, 74}, {-15, -37, 30, 74}},
        {8, 4, {32, 276, 32, 78}, {-16, -46, 32, 78}},
        {9, 15, {224, 276, 32, 78}, {-16, -46, 32, 78}},
        {10, 0, {252, 0, 30, 70}, {-14, -35, 30, 70}},
        {11, 0, {224, 0, 30, 70}, {-14, -35, 30, 70}},
    };
    // Each case names a pose and a frame within its cycle, the cell cut from the sheet (src) and
    // its placement around her centre (dst).
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anim " << c.anim << " frame " << c.animFrame);
        BossCell cell;
        ASSERT_TRUE(cAsukaBoss::kPoses.CellOf(c.anim, c.animFrame, &cell));
        EXPECT_EQ(cell.src.x, c.src.x);
        EXPECT_EQ(cell.src.y, c.src.y);
        EXPECT_EQ(cell.src.w, c.src.w);
        EXPECT_EQ(cell.src.h, c.src.h);
        EXPECT_EQ(cell.dst.x, c.dst.x);
        EXPECT_EQ(cell.dst.y, c.dst.y);
        EXPECT_EQ(cell.dst.w, c.dst.w);
        EXPECT_EQ(cell.dst.h, c.dst.h);
    }
    BossCell none;
    EXPECT_FALSE(cAsukaBoss::kPoses.CellOf(12, 0, &none));
    // Pose 8's cycle runs from frame 0 to 15.
    EXPECT_FALSE(cAsukaBoss::kPoses.CellOf(8, 16, &none)) << "past the cycle";

    // Drawn: the counter wraps after the cycle's last frame and restarts on a new pose; the cell is
    // placed at her centre on the screen.
    Boss_Asuka* a = Spawn<Boss_Asuka>(600.0f);
    // The done state draws only the sheet's quad, with no gauge, so each draw yields exactly one
    // quad.
    a->state = a->DoneState();
    gameCamera.x = 100.0f;
    gameCamera.y = 50.0f;
    a->anim = a->prevAnim = 8;
    // The first draw shows frame 15 (x 96); the counter then wraps to 0 and 1, both at x 0.
    a->animFrame = 14;
    std::vector<float> sourceX;
    for (int i = 0; i < 3; ++i) {
        quads_.clear();
        a->DrawFrame();
        ASSERT_EQ(quads_.size(), 1u);
        sourceX.push_back(quads_[0].src.x);
        EXPECT_EQ(quads_[0].slot, cAsukaBoss::kSheet);
        // Screen x = her x 600 - camera 100 + cell offset -16 = 484; y = 370 - 50 - 46 = 274.
        EXPECT_EQ(quads_[0].dst.x, 600.0f - 100.0f - 16.0f);
        EXPECT_EQ(quads_[0].dst.y, kStandY - 50.0f - 46.0f);
    }
    EXPECT_EQ(sourceX, (std::vector<float>{96.0f, 0.0f, 0.0f})) << "15, then 0 and 1";
    // Changing the pose while prevAnim still says 8 makes the draw restart the counter; row 70 is
    // pose 2's.
    a->anim = 2;
    quads_.clear();
    a->DrawFrame();
    EXPECT_EQ(a->animFrame, 0) << "a new pose starts its cycle";
    ASSERT_EQ(quads_.size(), 1u);
    EXPECT_EQ(quads_[0].src.y, 70.0f);
}

TEST_F(AsukaBosses, TheFactoryMakesBothWithTheirStartingValues) {
    struct Case {
        int32_t kind;
        int32_t phases;
        uint8_t turnAtWall;
    };
    // Kind 301 makes Asuka, with two phases, who turns at walls; kind 304 makes the rematch, with
    // three phases, who does not.
    for (const Case& c : {Case{301, 2, 1}, Case{304, 3, 0}}) {
        SCOPED_TRACE(c.kind);
        objectManager.CreateObject(600.0f, 400.0f, c.kind, 0, 0.0f, 0, 0);
        ASSERT_NE(currentBoss, nullptr);
        auto* b = dynamic_cast<cAsukaBoss*>(currentBoss);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(c.kind == 301, dynamic_cast<Boss_Asuka*>(b) != nullptr);
        // Both start 10 above the given y, with a 2-point gauge against a maximum of 70.
        EXPECT_EQ(b->y, 390.0f) << "lifted by 10";
        EXPECT_EQ(b->hp, 2.0f);
        EXPECT_EQ(b->maxHp, 70.0f);
        EXPECT_EQ(b->maxFall, 6.0f);
        EXPECT_EQ(b->phaseCount, c.phases);
        EXPECT_EQ(b->phasesLeft, c.phases);
        EXPECT_EQ(b->turnAtWall, c.turnAtWall);
        EXPECT_EQ(b->halfWidth, 30);
        EXPECT_EQ(b->hitRadius, 30);
    }
}

// Her sheet as the demo data draws it: every cell her drawing reads is one of the drawn cells, each
// drawn cell holds her figure (a good part of it opaque, reaching its lower rows where her feet are),
// and nothing is drawn outside her cells.
TEST(AsukaSheet, EveryCellHerDrawingReadsHoldsHerFigureAndNothingLiesOutside) {
    // A blank 448 × 368 picture drawn over with her sheet. inCell marks every pixel that some read
    // cell covers, and cellsRead collects distinct (pose, x) pairs.
    const mkdata::Picture sheet = mkdata::AsukaSheet(mkdata::Picture(448, 368));
    ASSERT_EQ(sheet.width, 448u);
    std::vector<bool> inCell(size_t{sheet.width} * sheet.height, false);
    std::set<std::pair<int32_t, int32_t>> cellsRead;  // pose, source x
    for (int32_t anim = 0; anim <= 11; ++anim) {
        for (int32_t f = 0; f < cAsukaBoss::kPoses.CycleFrames(anim); ++f) {
            SCOPED_TRACE(testing::Message() << "pose " << anim << " frame " << f);
            BossCell cell;
            ASSERT_TRUE(cAsukaBoss::kPoses.CellOf(anim, f, &cell));
            const int32_t x0 = static_cast<int32_t>(cell.src.x), y0 = static_cast<int32_t>(cell.src.y);
            const int32_t w = static_cast<int32_t>(cell.src.w), h = static_cast<int32_t>(cell.src.h);
            bool listed = false;
            for (const mkdata::AsukaCell& a : mkdata::AsukaCells()) {
                listed |= a.pose == anim && a.x == x0 && a.y == y0 && a.w == w && a.h == h;
            }
            EXPECT_TRUE(listed) << "the cell at " << x0 << "," << y0 << " is drawn";
            cellsRead.insert({anim, x0});
            ASSERT_LE(x0 + w, static_cast<int32_t>(sheet.width));
            ASSERT_LE(y0 + h, static_cast<int32_t>(sheet.height));
            int32_t opaque = 0;
            int32_t lowest = -1;
            for (int32_t j = 0; j < h; ++j) {
                for (int32_t i = 0; i < w; ++i) {
                    const size_t at = static_cast<size_t>(y0 + j) * sheet.width + static_cast<size_t>(x0 + i);
                    inCell[at] = true;
                    // The top byte of ARGB is alpha; only fully opaque pixels count as her figure.
                    if ((sheet.argb[at] >> 24) == 255) {
                        ++opaque;
                        lowest = j;
                    }
                }
            }
            // For a 30 × 70 cell: at least 350 opaque pixels, and an opaque pixel in row 58 or
            // lower.
            EXPECT_GE(opaque, w * h / 6) << "her figure fills the cell";
            EXPECT_GE(lowest, h - 12) << "her feet near the cell's foot";
        }
    }
    // Distinct (pose, x) pairs read must equal the number of listed cells, so no listed cell goes
    // unread.
    EXPECT_EQ(cellsRead.size(), mkdata::AsukaCells().size()) << "no drawn cell that her drawing never reads";
    size_t outside = 0;
    // Any pixel outside every cell that is not fully transparent counts as stray.
    for (size_t i = 0; i < sheet.argb.size(); ++i) outside += !inCell[i] && (sheet.argb[i] >> 24) != 0;
    EXPECT_EQ(outside, 0u);
}

}  // namespace
