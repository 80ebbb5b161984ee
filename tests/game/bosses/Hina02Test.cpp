// The dark Hina on a bare stage: the decision between the two endings over the 39 moon shards, the
// achievements it writes with its one slot save, the white flash and the scene set anew under it,
// the staff roll's rows by frame, a phase end with the refill and Falilina's life item, the idle
// choice over four draws, and patterns' spawns on their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/bosses/Boss_Hina02.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameRandom.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/EndingTalks.h"
#include "game/talk/cTalkSystem.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

// Counts calls to Boss_Hina02::saveSlot; the decision must raise it exactly once per Decide.
int saves = 0;

// The boss starts at (540, 650) in world 1, stage 6. The flash test expects her set back to that
// point, and stage 6 of world 1 is shard index 6 in the decision cases.
class Hina02 : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        for (int32_t& a : achievementStates) a = 0;
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        saves = 0;
        Boss_Hina02::saveSlot = [] { ++saves; };
        boss_ = new Boss_Hina02;
        boss_->SetPosition(540, 650);
        currentBoss = boss_;
        stagePlay.bossPresent = 1;
        areaInfo.world = 1;
        areaInfo.stage = 6;
    }
    // Achievements and talk are cleared again so that the states Decide writes do not reach the
    // next test.
    void TearDown() override {
        for (int32_t& a : achievementStates) a = 0;
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        GoalsWorld::TearDown();
    }

    // Marks stages 1 to kShardStages[w-1] of worlds 1 to 6 at index (w-1)*10+s. For example, 3-7
    // is 27, 6-6 is 56 and 1-6 is 6.
    static void AllShards() {
        for (int32_t w = 1; w <= 6; ++w) {
            for (int32_t s = 1; s <= Boss_Hina02::kShardStages[w - 1]; ++s) gameData.moonShard[(w - 1) * 10 + s] = 1;
        }
    }
    // The boss in state `state`, its frame counter as the last Update left it.
    void In(int32_t state, int32_t frame = 0) {
        // Both fields take the same value, the way the Falilina release test forces a state.
        boss_->state = boss_->prevState = state;
        boss_->frame = frame;
    }
    // Keeps the draw order of Drawn(), so the quads of one slot can be matched row by row.
    static std::vector<StageQuad> QuadsOf(int32_t slot) {
        std::vector<StageQuad> out;
        for (const StageQuad& q : Drawn()) {
            if (q.slot == slot) out.push_back(q);
        }
        return out;
    }

    Boss_Hina02* boss_ = nullptr;
};

// One route case: a name for the trace, a function that sets the shards, and the route Decide must
// choose.
struct DecisionCase {
    const char* name;
    void (*prepare)();
    int32_t route;
};

TEST_F(Hina02, TheDecisionTakesTheMoonTowerOnlyWithAll39Shards) {
    const DecisionCase cases[] = {
        {"all 39", [] { AllShards(); }, Boss_Hina02::kMoonTower},
        {"none", [] {}, Boss_Hina02::kNormalEnding},
        {"3-7 missing",
         [] {
             AllShards();
             gameData.moonShard[27] = 0;
         },
         Boss_Hina02::kNormalEnding},
        {"6-6 missing (6-7 does not stand in)",
         [] {
             AllShards();
             gameData.moonShard[56] = 0;
             gameData.moonShard[57] = 1;
         },
         Boss_Hina02::kNormalEnding},
        {"this stage's shard taken in this visit",
         [] {
             AllShards();
             gameData.moonShard[6] = 0;
             areaInfo.secretStarTaken = 1;
         },
         Boss_Hina02::kMoonTower},
        {"1-7 and 3-8 are not counted",
         [] {
             AllShards();
             gameData.moonShard[7] = 0;
             gameData.moonShard[28] = 0;
         },
         Boss_Hina02::kMoonTower},
    };
    // Each case starts from a fresh gameData, no secret star, zeroed achievements and a zero save
    // count, so only prepare() decides the route.
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        gameData = cGameData{};
        areaInfo.secretStarTaken = 0;
        for (int32_t& a : achievementStates) a = 0;
        saves = 0;
        c.prepare();
        In(Boss_Hina02::kDecision);
        boss_->Decide();
        EXPECT_EQ(boss_->state, c.route);
        EXPECT_EQ(stagePlay.talkMode, 1);
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(achievementStates[20], 2) << "written in both routes";
        // When the star was taken during this visit, Decide must also record it in the shard array
        // as index 6.
        if (areaInfo.secretStarTaken == 1) {
            EXPECT_EQ(gameData.moonShard[6], 1);
        }
    }
}

// One run's figures and the prior state of 21. The expected states of six achievements follow
// them.
struct AchievementCase {
    const char* name;
    int32_t playTime;
    int32_t slot;
    uint8_t unhurt;
    int32_t gameOvers;
    int32_t retries;
    int32_t misses;
    int32_t spent;
    int32_t before21;
    // Expected states of 21, 31, 32, 40, 41, 44.
    int32_t a21, a31, a32, a40, a41, a44;
};

// The cases place the thresholds: 3900 s still earns 44 and 3901 s does not; 10800 s still earns
// 31 and 10801 s does not. Slot 3 earns no time achievement even at 100 s. A hurt run gives 21
// only state 1 unless it was already 2, since achievements are never lowered.
TEST_F(Hina02, TheDecisionWritesTheAchievementsAndSavesOnce) {
    const AchievementCase cases[] = {
        {"a clear run in 3900 s", 3900, 0, 1, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2},
        {"3901 s", 3901, 0, 1, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 0},
        {"10800 s", 10800, 0, 1, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 0},
        {"10801 s", 10801, 0, 1, 0, 0, 0, 0, 0, 2, 0, 2, 2, 2, 0},
        {"no slot chosen: no time achievement", 100, 3, 1, 0, 0, 0, 0, 0, 2, 0, 2, 2, 2, 0},
        {"hurt, first time", 20000, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 2, 2, 0},
        {"hurt after an unhurt clear", 20000, 0, 0, 0, 0, 0, 0, 2, 2, 0, 2, 2, 2, 0},
        {"a game over", 20000, 0, 1, 1, 0, 0, 0, 0, 2, 0, 1, 2, 2, 0},
        {"20 retries", 20000, 0, 1, 0, 20, 0, 0, 0, 2, 0, 2, 0, 2, 0},
        {"21 retries", 20000, 0, 1, 0, 21, 0, 0, 0, 2, 0, 1, 0, 2, 0},
        {"10 retries, 5 misses", 20000, 0, 1, 0, 10, 5, 0, 0, 2, 0, 2, 2, 2, 0},
        {"6 misses", 20000, 0, 1, 0, 0, 6, 0, 0, 2, 0, 2, 0, 2, 0},
        {"money spent", 20000, 0, 1, 0, 0, 0, 1, 0, 2, 0, 2, 2, 0, 0},
    };
    for (const AchievementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is filled into a cleared gameData. Only slot 0's play time is set, so slot 3
        // has no time.
        gameData = cGameData{};
        for (int32_t& a : achievementStates) a = 0;
        saves = 0;
        gameData.currentSlot = c.slot;
        gameData.slotPlayTime[0] = c.playTime;
        gameData.slotGameOvers = c.gameOvers;
        gameData.retryCount = c.retries;
        gameData.slotMisses = c.misses;
        gameData.moneySpent = c.spent;
        player.unhurt = c.unhurt;
        achievementStates[21] = c.before21;
        achievementStates[6] = 2;  // a shard achievement already earned stays earned
        In(Boss_Hina02::kDecision);
        boss_->Decide();
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(achievementStates[20], 2);
        EXPECT_EQ(achievementStates[21], c.a21);
        EXPECT_EQ(achievementStates[31], c.a31);
        EXPECT_EQ(achievementStates[32], c.a32);
        EXPECT_EQ(achievementStates[40], c.a40);
        EXPECT_EQ(achievementStates[41], c.a41);
        EXPECT_EQ(achievementStates[44], c.a44);
        // In every case these five achievements are set to state 1 and no higher.
        for (int32_t hint : {2, 10, 14, 18, 22}) EXPECT_EQ(achievementStates[hint], 1) << hint;
        EXPECT_EQ(achievementStates[6], 2);
    }
}

// The alpha rises by 2 a frame to 255 at frame 128, holds through 300, then falls by 2 from 253 at
// 301 to 1 at 427, clamped to 0 from 428. The scene is set at kSceneFrame, under the full white.
TEST_F(Hina02, TheWhiteFlashRisesHoldsAndFallsWithTheSceneSetAt260) {
    In(Boss_Hina02::kDefeat);
    boss_->anim = 9;
    player.x = player.lastX = 900.0f;
    gameCamera.x = 300.0f;
    // A killable enemy that must survive until kSceneFrame and be removed when the scene is set.
    cEnemyObjectBase* shot = Make(400, 600.0f, 500.0f, 22, 3.0f, 0);
    ASSERT_NE(shot, nullptr);
    shot->killable = 1;
    // 452 entries so the alpha can be indexed by frame 1 to 451; -1 marks frames that were never
    // drawn.
    std::vector<int32_t> alpha(452, -1);
    // The loop stops early if the state leaves kDefeat, so a missing frame shows as -1 in alpha.
    for (int32_t f = 1; f <= 451 && boss_->state == Boss_Hina02::kDefeat; ++f) {
        Drawn().clear();
        boss_->DrawFrame();
        alpha[static_cast<size_t>(f)] = boss_->flashAlpha;
        const std::vector<StageQuad> white = QuadsOf(9);
        ASSERT_EQ(white.size(), 1u) << f;
        EXPECT_EQ(white[0].color >> 24, static_cast<uint32_t>(boss_->flashAlpha)) << f;
        EXPECT_EQ(white[0].dst.w, 800.0f);
        EXPECT_EQ(stagePlay.eventLock, 1);
        if (f == Boss_Hina02::kSceneFrame - 1) {
            EXPECT_EQ(gameCamera.x, 300.0f) << "nothing moves before the full white";
            EXPECT_EQ(shot->remove, 0);
        }
        if (f == Boss_Hina02::kSceneFrame) {
            EXPECT_EQ(gameCamera.x, 0.0f);
            EXPECT_EQ(boss_->x, 540.0f);
            EXPECT_EQ(boss_->y, 650.0f);
            EXPECT_EQ(boss_->anim, 10);
            // With the boss back at 540, the player stands 150 to her left and Falilina 210 to her
            // left, at 330.
            EXPECT_EQ(player.x, 390.0f);
            EXPECT_EQ(player.lastX, 390.0f);
            EXPECT_EQ(player.lastY, 650.0f);
            EXPECT_EQ(boss_->falilinaX, 330.0f);
            EXPECT_NE(shot->remove, 0) << "the enemies are destroyed";
        }
    }
    EXPECT_EQ(alpha[1], 2);
    EXPECT_EQ(alpha[127], 254);
    EXPECT_EQ(alpha[128], 255);
    EXPECT_EQ(alpha[300], 255);
    EXPECT_EQ(alpha[301], 253);
    EXPECT_EQ(alpha[427], 1);
    EXPECT_EQ(alpha[428], 0);
    EXPECT_EQ(alpha[450], 0);
    // Frame 451 ends the flash: the decision and the normal ending's first line in the same frame.
    EXPECT_EQ(boss_->state, Boss_Hina02::kNormalEnding);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(talkSystem.lineIndex, 1);
}

// The row quad is drawn at dst.x = (base - t) * 2. Entering at 800 on the start frame therefore
// needs base = start + 400. Row k reads source y 64*k, and no row may be drawn before its start.
TEST_F(Hina02, TheStaffRollRowsEnterOneBehindTheOther) {
    for (int32_t t = 1; t <= 2600; ++t) {
        Drawn().clear();
        boss_->DrawExtra();
        const std::vector<StageQuad> rows = QuadsOf(kStaffRollSheet);
        size_t at = 0;
        for (int32_t k = 0; k < 6; ++k) {
            const Boss_Hina02::RollRow& r = Boss_Hina02::kRollRows[k];
            if (t < r.start) continue;
            ASSERT_LT(at, rows.size()) << "t " << t << " row " << k;
            const StageQuad& q = rows[at++];
            ASSERT_EQ(q.src.y, 64.0f * static_cast<float>(k)) << t;
            EXPECT_EQ(q.src.w, static_cast<float>(r.width));
            EXPECT_EQ(q.dst.x, static_cast<float>((r.base - t) * 2)) << "t " << t << " row " << k;
            EXPECT_EQ(q.dst.y, 0.0f);
            if (t == r.start) {
                EXPECT_EQ(q.dst.x, 800.0f) << "row " << k << " enters at the right edge";
            }
        }
        ASSERT_EQ(at, rows.size()) << "no row before its start, t " << t;
    }
}

// rollFrame stays 0 on the line before kStaffRollLine and becomes 1 on the first draw of that
// line.
TEST_F(Hina02, TheStaffRollStartsOnLine85OfTheNormalEnding) {
    In(Boss_Hina02::kNormalEnding);
    talkSystem.Begin();
    boss_->DrawFrame();  // line 0 of the talk
    talkSystem.lineIndex = kStaffRollLine - 1;
    Drawn().clear();
    boss_->DrawFrame();
    EXPECT_TRUE(QuadsOf(kStaffRollSheet).empty());
    EXPECT_EQ(boss_->rollFrame, 0);
    talkSystem.lineIndex = kStaffRollLine;
    boss_->DrawFrame();
    EXPECT_EQ(QuadsOf(kStaffRollSheet).size(), 1u);
    EXPECT_EQ(boss_->rollFrame, 1);
}

// The damage takes hp from 0.5 to below 0, and Collide ends phase 1. The player at x 300 is left
// of the boss at 540, hence anim 10.
TEST_F(Hina02, APhaseEndsIntoARefillThatEndsWithFalilinasLifeItem) {
    In(Boss_Hina02::kPhase1);
    boss_->hp = 0.5f;
    boss_->pattern = 1;
    boss_->magicId = 13;
    boss_->holdsMagic = 1;
    boss_->falilinaX = 420.0f;
    boss_->falilinaY = 648.0f;
    player.lastX = 300.0f;
    boss_->Damage(1);
    boss_->Collide();
    EXPECT_EQ(boss_->state, Boss_Hina02::kPhase1 + 1);
    EXPECT_EQ(boss_->phasesLeft, 3);
    EXPECT_EQ(boss_->anim, 10) << "hurt, facing her on the left";
    EXPECT_EQ(Count("SE/bossbrake.wav"), 1);
    EXPECT_EQ(boss_->holdsMagic, 1) << "the magic stays to be knocked out during the refill";
    // Refill: hp climbs by 2 per Update from wherever the damage left it, capped at 60. On the
    // 72nd Update it moves to the next state, resets the pattern, adds 9 sparks of kind 28 and
    // spawns one item of kind 102 at Falilina's x and 20 above her y (648 - 20 = 628).
    const float start = boss_->hp;
    const size_t before = objectManager.objects.size();
    // The refill's frame counts from 0 in its first Update and passes 70 in its 72nd.
    for (int32_t f = 1; f <= 71; ++f) {
        boss_->Update();
        EXPECT_EQ(boss_->hp, std::min(start + 2.0f * static_cast<float>(f), 60.0f)) << f;
        EXPECT_EQ(boss_->maxHp, 60.0f);
    }
    EXPECT_EQ(boss_->state, Boss_Hina02::kPhase1 + 1);
    EXPECT_EQ(objectManager.objects.size(), before);
    const int32_t sparks = ActiveEffects(28);
    boss_->Update();
    EXPECT_EQ(boss_->state, Boss_Hina02::kPhase1 + 2);
    EXPECT_EQ(boss_->pattern, 0);
    EXPECT_EQ(ActiveEffects(28), sparks + 9);
    ASSERT_EQ(objectManager.objects.size(), before + 1);
    const cEnemyObjectBase* item = Last();
    EXPECT_EQ(item->kind, 102);
    EXPECT_EQ(item->spawnX, 420.0f);
    EXPECT_EQ(item->spawnY, 628.0f);
    EXPECT_EQ(item->spawnDir, 2);
    EXPECT_FLOAT_EQ(item->spawnSpeed, 0.1f);
    EXPECT_EQ(item->spawnParam3, -5);
}

// Each refill starts at hp -3. After 71 Updates it has reached its gauge (60, 60, then 80) and
// moved to the following state.
TEST_F(Hina02, EachRefillFillsToItsPhasesGauge) {
    for (const auto& [state, gauge] : {std::pair{6, 60.0f}, std::pair{8, 60.0f}, std::pair{10, 80.0f}}) {
        In(state);
        boss_->hp = -3.0f;
        for (int32_t f = 0; f < 71; ++f) boss_->Update();
        EXPECT_EQ(boss_->maxHp, gauge) << state;
        EXPECT_EQ(boss_->hp, gauge) << state;
        EXPECT_EQ(boss_->state, state + 1);
    }
}

// The idle pattern draws again while it repeats the last pattern, at most three more times.
TEST_F(Hina02, TheIdleChoiceRedrawsARepeatUpToThreeTimes) {
    // The pattern the idle choice would avoid repeating.
    constexpr int32_t kLast = 2;
    // A seed whose first draws (of four patterns) hit the last pattern `repeats` times in a row.
    auto seedWith = [](int32_t repeats, int32_t* fourth) {
        for (uint32_t seed = 1; seed < 200000; ++seed) {
            GameRandom::Seed(seed);
            int32_t d[4];
            for (int32_t& v : d) v = GameRandom::Next() % 4 + 1;
            int32_t run = 0;
            while (run < 4 && d[run] == kLast) ++run;
            if (run == repeats) {
                *fourth = run < 4 ? d[run] : d[3];
                GameRandom::Seed(seed);
                return true;
            }
        }
        return false;
    };
    for (int32_t repeats = 0; repeats <= 4; ++repeats) {
        SCOPED_TRACE(repeats);
        int32_t expected = 0;
        ASSERT_TRUE(seedWith(repeats, &expected));
        // Frame 79 in phase 1 makes this single Update run the idle choice, which then restarts
        // the frame at 0.
        In(Boss_Hina02::kPhase1, 79);
        boss_->pattern = 0;
        boss_->lastPattern = kLast;
        boss_->Update();
        EXPECT_EQ(boss_->pattern, expected);
        EXPECT_EQ(boss_->lastPattern, expected);
        EXPECT_EQ(boss_->frame, 0);
        if (repeats < 4) {
            EXPECT_NE(boss_->pattern, kLast);
        }
        EXPECT_GE(boss_->pattern, 1);
    }
}

// What patterns make, by frame: objects as "kind(p1,p2,p3,p4) at x,y", sounds by file.
class Hina02Patterns : public Hina02 {
  protected:
    // Runs `frames` Updates from frame 1. Before each it calls the optional hook, then records
    // every object and sound added by that Update in order, as "f: kind(dir,speed,param3,param4)
    // at x,y", with speed and coordinates cut to int. Frame 1 must give the boss her magic, whose
    // id is kept in magic_.
    std::vector<std::string> RunPattern(int32_t state, int32_t pattern, int32_t frames,
                                        const std::function<void(int32_t)>& before = {}) {
        In(state);
        boss_->pattern = boss_->lastPattern = pattern;
        std::vector<std::string> made;
        for (int32_t f = 1; f <= frames; ++f) {
            if (before) before(f);
            const size_t o0 = objectManager.objects.size();
            const size_t s0 = sounds_.size();
            boss_->Update();
            for (size_t i = o0; i < objectManager.objects.size(); ++i) {
                const cEnemyObjectBase* o = objectManager.objects[i];
                made.push_back(std::to_string(f) + ": " + std::to_string(o->kind) + "(" + std::to_string(o->spawnDir) +
                               "," + std::to_string(static_cast<int>(o->spawnSpeed)) + "," +
                               std::to_string(o->spawnParam3) + "," + std::to_string(o->param4) + ") at " +
                               std::to_string(static_cast<int>(o->spawnX)) + "," +
                               std::to_string(static_cast<int>(o->spawnY)));
            }
            for (size_t i = s0; i < sounds_.size(); ++i) made.push_back(std::to_string(f) + ": " + sounds_[i]);
            if (f == 1) {
                EXPECT_EQ(boss_->holdsMagic, 1);
                magic_ = boss_->magicId;
            }
        }
        return made;
    }
    int32_t magic_ = 0;
};

TEST_F(Hina02Patterns, TheSpearFallsWhereSheStoodAndThePatternEndsAt191) {
    // The spear is expected at the player's x of 700, 100 above the top, not at the boss's x of
    // 560.
    player.x = player.lastX = 700.0f;
    player.y = player.lastY = 650.0f;
    boss_->x = 560.0f;
    const std::vector<std::string> made = RunPattern(Boss_Hina02::kPhase1, 1, 191);
    EXPECT_EQ(magic_, 13);
    // Her chant and her cast are heard through the table, by the files her fight loaded.
    const std::vector<std::string> expected = {"80: voice/h2_eishou03.wav",
                                               "120: 413(0,16,16384,0) at 700,-100",
                                               "120: voice/h2_magic03.wav", "120: SE/freeze.wav"};
    EXPECT_EQ(made, expected);
    EXPECT_EQ(boss_->pattern, 0) << "ended on frame 191";
    EXPECT_EQ(boss_->frame, 0);
}

TEST_F(Hina02Patterns, TheAngelsAreSummonedBothSidesInOrder) {
    player.x = player.lastX = 700.0f;
    player.y = player.lastY = 650.0f;
    boss_->x = 500.0f;
    boss_->y = 400.0f;
    int bx = 0;
    int by = 0;
    // The hook reads the boss's position just before the Update of frame 140, the frame that
    // summons, so the offsets are measured from it.
    const std::vector<std::string> made = RunPattern(7, 2, 140, [&](int32_t f) {
        if (f != 140) return;
        bx = static_cast<int>(boss_->x);
        by = static_cast<int>(boss_->y);
    });
    EXPECT_EQ(magic_, 4);
    ASSERT_EQ(made.size(), 8u);
    EXPECT_EQ(made[0], "20: voice/h2_eishou01.wav");
    EXPECT_EQ(made[7], "140: SE/enemyshoukan.wav");
    auto at = [](int x, int y) { return " at " + std::to_string(x) + "," + std::to_string(y); };
    // The right side, with param3 32768, gets two 152s at +100 and +200, 200 above her, and a 150
    // at +300, 160 above. The left side mirrors them with param3 0.
    EXPECT_EQ(made[1], "140: 152(0,3,32768,0)" + at(bx + 100, by - 200));
    EXPECT_EQ(made[2], "140: 152(0,3,32768,0)" + at(bx + 200, by - 200));
    EXPECT_EQ(made[3], "140: 150(0,1,32768,1)" + at(bx + 300, by - 160));
    EXPECT_EQ(made[4], "140: 152(0,3,0,0)" + at(bx - 100, by - 200));
    EXPECT_EQ(made[5], "140: 152(0,3,0,0)" + at(bx - 200, by - 200));
    EXPECT_EQ(made[6], "140: 150(0,1,0,1)" + at(bx - 300, by - 160));
    EXPECT_EQ(bx, 500) << "she turns without moving";
}

TEST_F(Hina02Patterns, TheSpiralLoosesSixtyShotsEvery86Frames) {
    player.x = player.lastX = 700.0f;
    player.y = player.lastY = 650.0f;
    const std::vector<std::string> made = RunPattern(Boss_Hina02::kPhase4, 3, 451);
    EXPECT_EQ(magic_, 1);
    int shots = 0;
    std::vector<int> volleys;
    for (const std::string& m : made) {
        // Each shot of kind 400 with direction 28 and speed 0 counts once; each darkshot sound
        // marks a volley by its frame.
        if (m.find(": 400(28,0,") != std::string::npos) ++shots;
        if (m.find("SE/darkshot.wav") != std::string::npos) volleys.push_back(std::stoi(m));
    }
    // Volleys come 86 frames apart from frame 172, four within 451 frames, with 60 shots each.
    EXPECT_EQ(volleys, (std::vector<int>{172, 258, 344, 430}));
    EXPECT_EQ(shots, 4 * 60);
    EXPECT_EQ(boss_->pattern, 0);
}

}  // namespace
