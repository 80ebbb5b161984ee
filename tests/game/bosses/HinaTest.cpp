// Hina's chase on a long empty stage of its own, her operations called as stage play calls them: the
// start of the chase (her hit points, the view set scrolling, the step to the chase after 71 frames,
// no gauge), the first flight with and without slow motion (speeds on their frames, the climb counted
// twice, where she lands), the three waits on the view (the mid-boss each leaves exactly at its
// threshold, none while the view stands short of it, and the talk at the last), the last mid-boss
// left after her second talk, the pause that both her update and her drawing count, the monologue's
// achievements one frame before the clear, and the cells of her sheet.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/bosses/Boss_Hina.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/cTalkSystem.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

class HinaChase : public ::testing::Test {
  protected:
    void SetUp() override {
        // 270 columns by 28 rows and nothing in them: she flies, waits and lands on no ground.
        std::vector<std::string> rows(28, std::string(270, ' '));
        rows[25][3] = StageHarness::kStart;
        harness_.Load(rows);
        sounds_.clear();
        quads_.clear();
        stageServices.playSe = [](const char* f) { sounds_.push_back(f); };
        stageServices.playVoice = [](const char* f) { sounds_.push_back(f); };
        stageServices.queueQuad = [](const StageQuad& q) { quads_.push_back(q); };
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        gameData = cGameData{};
        for (int32_t& a : achievementStates) a = 0;
        pressedButtons = heldButtons = 0;
    }
    void TearDown() override {
        delete currentBoss;
        currentBoss = nullptr;
        talkSystem = cTalkSystem{};
        gameData = cGameData{};
        for (int32_t& a : achievementStates) a = 0;
        pressedButtons = heldButtons = 0;
    }

    Boss_Hina* Spawn(float x, float y, int32_t state, int32_t pattern = 0) {
        auto* b = new Boss_Hina;
        b->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
        b->state = b->prevState = state;
        b->pattern = pattern;
        b->frame = 0;
        currentBoss = b;
        stagePlay.bossPresent = 1;
        return b;
    }
    // One frame of hers as stage play runs it: update, collision, drawing.
    static void Frame(Boss_Hina& b) {
        b.Update();
        b.Collide();
        b.DrawFrame();
    }
    // The objects of a kind made so far.
    static std::vector<const cEnemyObjectBase*> Made(int32_t kind) {
        std::vector<const cEnemyObjectBase*> out;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == kind) out.push_back(o);
        }
        return out;
    }
    static int Count(const std::string& sound) {
        int n = 0;
        for (const std::string& s : sounds_) n += s == sound;
        return n;
    }

    StageHarness harness_;
    static inline std::vector<std::string> sounds_;
    static inline std::vector<StageQuad> quads_;
};

TEST_F(HinaChase, TheStartSetsHerPointsAndTheViewAndLeavesAtFrame71WithoutAGauge) {
    Boss_Hina* b = Spawn(780.0f, 970.0f, Boss_Hina::kStart);
    b->prevState = Boss_Hina::kTalk;  // the talk has just finished
    EXPECT_EQ(b->hp, 10.0f);
    gameCamera.mode = cGameCamera::kFollow;
    int updates = 0;
    while (b->state == Boss_Hina::kStart && updates < 200) {
        stagePlay.eventLock = 1;
        Frame(*b);
        ++updates;
        EXPECT_EQ(b->hp, 9990.0f);
        EXPECT_EQ(b->maxHp, 9990.0f);
        EXPECT_EQ(gameCamera.mode, cGameCamera::kAutoScroll);
        EXPECT_EQ(gameCamera.scrollAngle, -1000);
        EXPECT_EQ(gameCamera.scrollSpeed, 2.0f);
        if (b->state == Boss_Hina::kStart) {
            EXPECT_EQ(stagePlay.eventLock, 0) << "her drawing keeps play running";
        }
    }
    // Frames 0 to 70 in the start; the update that counts 71 leaves it.
    EXPECT_EQ(updates, 72);
    EXPECT_EQ(b->state, Boss_Hina::kChase);
    EXPECT_EQ(b->pattern, 0);
    EXPECT_EQ(b->frame, 0);
    for (int i = 0; i < 50; ++i) Frame(*b);
    for (const StageQuad& q : quads_) {
        EXPECT_EQ(q.slot, Boss_Hina::kSheet) << "only her sprite, no gauge";
    }
    EXPECT_FALSE(quads_.empty());
}

// Each frame of the first flight: how far she rose and her fall speed after the update.
struct FlightFrame {
    float dy;
    float vy;
    float x;
};

TEST_F(HinaChase, TheFirstFlightFliesFasterAndClimbsHarderInSlowMotion) {
    struct Case {
        bool slow;
        float vx;
        // (frame, the rise on it, vy after it): the set speed, then the fall added, then both moved.
        std::vector<std::pair<int32_t, FlightFrame>> frames;
    };
    const Case cases[] = {
        {false, 4.0f, {{30, {-7.9f, -3.9f, 0}}, {140, {-9.9f, -4.9f, 0}}}},
        {true, 12.0f, {{30, {-11.9f, -5.9f, 0}}, {100, {-11.9f, -5.9f, 0}}, {121, {-11.7f, -5.8f, 0}},
                       {140, {-27.9f, -13.9f, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slow ? "slow motion" : "normal");
        delete currentBoss;
        sounds_.clear();
        stagePlay.slowFrames = c.slow ? 1000 : 0;
        stagePlay.slowDivisor = 3;
        Boss_Hina* b = Spawn(400.0f, 900.0f, Boss_Hina::kChase, 0);
        b->holdsMagic = 1;
        std::vector<FlightFrame> seen(1);
        int32_t f = 0;
        while (b->pattern == 0 && f < 400) {
            const float y0 = b->y;
            b->Update();
            b->Collide();
            ++f;
            seen.push_back({b->y - y0, b->vy, b->x});
            if (b->pattern == 0) {
                ASSERT_EQ(b->frame, f);
                EXPECT_EQ(b->vx, c.vx) << f;
                EXPECT_EQ(b->anim, 6) << "flying";
            }
        }
        EXPECT_EQ(f, 290) << "she lands after frame 289";
        for (const auto& [at, want] : c.frames) {
            EXPECT_NEAR(seen[at].dy, want.dy, 1e-3) << "frame " << at;
            EXPECT_NEAR(seen[at].vy, want.vy, 1e-3) << "frame " << at;
        }
        EXPECT_NEAR(seen[289].x, 400.0f + 289.0f * c.vx, 1e-2);
        // Frame 290 puts her at the first stop, and the update's own fall moves her on from there.
        EXPECT_EQ(b->pattern, 1);
        EXPECT_EQ(b->frame, 0);
        EXPECT_EQ(b->x, 3760.0f);
        EXPECT_NEAR(b->y, 640.0f + b->vy, 1e-3);
        EXPECT_EQ(b->maxFall, 1.0f);
        EXPECT_EQ(b->holdsMagic, 0);
        EXPECT_EQ(sounds_, std::vector<std::string>{"voice/h_jump01.wav"});
    }
    stagePlay.slowFrames = 0;
}

TEST_F(HinaChase, EachWaitHoldsUntilTheViewReachesItsThreshold) {
    struct Case {
        int32_t pattern;
        float threshold;
        int32_t kind;  // 0: the talk instead
        float dx, dy, speed;
        const char* voice;
    };
    const Case cases[] = {
        {1, 3100.0f, 252, 100.0f, 110.0f, -2.0f, "voice/h_magic01.wav"},
        {3, 7000.0f, 253, 100.0f, -40.0f, -4.0f, "voice/h_magic02.wav"},
        {5, 9880.0f, 0, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        delete currentBoss;
        sounds_.clear();
        talkSystem = cTalkSystem{};
        stagePlay.talkMode = 0;
        Boss_Hina* b = Spawn(c.threshold + 600.0f, 700.0f, Boss_Hina::kChase, c.pattern);
        // She hovers where she is, so that the mid-boss's place is whole pixels.
        b->maxFall = 0.0f;
        b->vy = 0.0f;
        const size_t before = objectManager.objects.size();
        gameCamera.mode = cGameCamera::kAutoScroll;
        gameCamera.scrollSpeed = 2.0f;
        gameCamera.scrollAngle = 500;
        // A view standing short of the threshold keeps her waiting.
        gameCamera.x = c.threshold - 0.01f;
        for (int i = 0; i < 600; ++i) Frame(*b);
        EXPECT_EQ(b->pattern, c.pattern);
        EXPECT_EQ(b->state, Boss_Hina::kChase);
        EXPECT_EQ(objectManager.objects.size(), before);
        EXPECT_TRUE(sounds_.empty());
        EXPECT_EQ(b->anim, c.pattern == 5 ? 0 : 2);
        if (c.pattern == 3) {
            EXPECT_EQ(b->maxFall, 0.0f);
        }

        gameCamera.x = c.threshold;
        const float bx = b->x;
        const float by = b->y;
        Frame(*b);
        if (c.kind == 0) {
            EXPECT_EQ(b->state, Boss_Hina::kTalkAfter);
            EXPECT_EQ(stagePlay.talkMode, 1) << "the talk has begun";
            EXPECT_EQ(player.vx, 0.0f);
            EXPECT_EQ(objectManager.objects.size(), before);
            continue;
        }
        EXPECT_EQ(b->pattern, c.pattern + 1);
        EXPECT_EQ(b->frame, 0);
        const auto made = Made(c.kind);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->spawnX, bx + c.dx);
        EXPECT_EQ(made[0]->spawnY, by + c.dy);
        EXPECT_EQ(made[0]->spawnSpeed, c.speed);
        EXPECT_EQ(made[0]->spawnDir, 0);
        EXPECT_EQ(made[0]->spawnParam3, 0);
        EXPECT_EQ(gameCamera.mode, cGameCamera::kAutoScroll);
        EXPECT_EQ(gameCamera.scrollSpeed, 0.0f) << "the view stops for the mid-boss";
        EXPECT_EQ(gameCamera.scrollAngle, 0);
        EXPECT_EQ(sounds_, std::vector<std::string>{c.voice});
        for (const cEnemyObjectBase* o : made) const_cast<cEnemyObjectBase*>(o)->remove = 1;
    }
}

TEST_F(HinaChase, HerSecondTalkLeavesTheLastMidBossAndItsDefeatLeadsToTheClear) {
    areaInfo.world = 1;
    areaInfo.stage = 6;
    Boss_Hina* b = Spawn(10280.0f, 880.0f, Boss_Hina::kTalkAfter);
    b->maxFall = 0.0f;
    talkSystem.Begin();
    gameCamera.mode = cGameCamera::kAutoScroll;
    gameCamera.x = 9880.0f;
    int frames = 0;
    while (b->state == Boss_Hina::kTalkAfter && frames < 200) {
        gameCamera.scrollSpeed = 2.0f;
        pressedButtons = frames % 2 == 0 ? kButtonMagic : 0;
        const float bx = b->x;
        const float by = b->y;
        Frame(*b);
        ++frames;
        if (b->state == Boss_Hina::kTalkAfter) {
            EXPECT_EQ(gameCamera.scrollSpeed, 0.0f) << "held during the talk";
        } else {
            const auto made = Made(Boss_Hina::kLastMidBoss);
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0]->spawnX, bx + 280.0f);
            EXPECT_EQ(made[0]->spawnY, by - 173.0f);
            EXPECT_EQ(made[0]->spawnSpeed, -4.0f);
            // Killable, as the mid-boss is (a stand-in of the kind may not be).
            const_cast<cEnemyObjectBase*>(made[0])->killable = 1;
        }
    }
    pressedButtons = 0;
    ASSERT_EQ(b->state, Boss_Hina::kLeaving);
    EXPECT_EQ(Count("voice/h_magic01.wav"), 1);
    EXPECT_EQ(gameCamera.scrollSpeed, 0.0f);

    // She flies on right while the mid-boss stands (her drawing keeps her frame at 0).
    const float x0 = b->x;
    for (int i = 0; i < 100; ++i) {
        stagePlay.eventLock = 1;
        Frame(*b);
        EXPECT_EQ(stagePlay.eventLock, 0);
        EXPECT_EQ(b->frame, 0);
    }
    EXPECT_EQ(b->x, x0 + 400.0f);
    EXPECT_EQ(b->state, Boss_Hina::kLeaving);

    // The mid-boss's defeat raises her state; both her update and her drawing count the pause.
    ++b->state;
    int pause = 0;
    while (b->state == Boss_Hina::kPause && pause < 200) {
        Frame(*b);
        ++pause;
    }
    EXPECT_EQ(pause, 46);
    ASSERT_EQ(b->state, Boss_Hina::kMonologue);
    EXPECT_EQ(stagePlay.talkMode, 1) << "the monologue has begun";
    EXPECT_EQ(Made(Boss_Hina::kLastMidBoss)[0]->remove, 1) << "the enemies are gone";
    EXPECT_EQ(gameCamera.scrollSpeed, 0.0f);
}

TEST_F(HinaChase, TheMonologueSetsHerAchievementsOneFrameBeforeTheClear) {
    struct Case {
        uint8_t unhurt;
        int32_t before;  // achievement 9 before
        int32_t after;
    };
    const Case cases[] = {{1, 0, 2}, {1, 1, 2}, {0, 0, 1}, {0, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.unhurt} << " " << c.before);
        delete currentBoss;
        gameData = cGameData{};
        areaInfo.world = 1;
        areaInfo.stage = 6;
        stagePlay.stageClear = 0;
        achievementStates[8] = 0;
        achievementStates[9] = c.before;
        player.unhurt = c.unhurt;
        talkSystem = cTalkSystem{};
        Boss_Hina* b = Spawn(10700.0f, 880.0f, Boss_Hina::kMonologue);
        talkSystem.Begin();
        for (int i = 0; i < 100 && b->state == Boss_Hina::kMonologue; ++i) {
            pressedButtons = i % 2 == 0 ? kButtonMagic : 0;
            b->DrawFrame();
        }
        pressedButtons = 0;
        ASSERT_EQ(b->state, Boss_Hina::kClearing);
        EXPECT_EQ(achievementStates[8], 2);
        EXPECT_EQ(achievementStates[9], c.after);
        EXPECT_EQ(stagePlay.stageClear, 0) << "the clear comes on the next frame";
        b->DrawFrame();
        EXPECT_EQ(b->state, Boss_Hina::kDone);
        EXPECT_EQ(stagePlay.stageClear, 1);
        EXPECT_EQ(stagePlay.clearState, 5);
        EXPECT_EQ(gameData.stageCleared[6], 1);
    }
}

TEST_F(HinaChase, ShotsHurtHerInTheChaseAndAnEmptyGaugeStepsTheState) {
    Boss_Hina* b = Spawn(3760.0f, 650.0f, Boss_Hina::kChase, 1);
    b->hp = 0.0f;
    player.lastX = 3000.0f;
    b->Collide();
    EXPECT_EQ(b->state, Boss_Hina::kTalkAfter);
    EXPECT_EQ(b->phasesLeft, 1);
    EXPECT_EQ(b->anim, 10) << "hurt, facing the heroine on her left";
    EXPECT_EQ(Count("SE/bossbrake.wav"), 1);
    // Outside the chase and her leaving an empty gauge changes nothing.
    b->state = b->prevState = Boss_Hina::kMonologue;
    b->Collide();
    EXPECT_EQ(b->state, Boss_Hina::kMonologue);
}

TEST_F(HinaChase, HerCellsComeFromHerSheetByPoseAndFrame) {
    struct Case {
        int32_t anim;
        int32_t animFrame;
        StageRect src;
        StageRect dst;
    };
    const Case cases[] = {
        {0, 27, {84, 0, 30, 66}, {-14, -33, 30, 66}},      {1, 0, {112, 0, 30, 66}, {-14, -33, 30, 66}},
        {2, 35, {220, 66, 44, 66}, {-22, -36, 44, 66}},    {3, 6, {44, 132, 44, 66}, {-22, -36, 44, 66}},
        {6, 19, {90, 198, 30, 69}, {-15, -35, 30, 69}},    {7, 0, {120, 198, 30, 69}, {-15, -35, 30, 69}},
        {4, 5, {42, 267, 42, 62}, {-21, -31, 42, 62}},     {5, 19, {294, 267, 42, 62}, {-21, -31, 42, 62}},
        {8, 15, {120, 329, 40, 66}, {-20, -33, 40, 66}},   {9, 4, {200, 329, 40, 66}, {-20, -33, 40, 66}},
        {10, 0, {256, 0, 32, 66}, {-16, -33, 32, 66}},     {11, 0, {224, 0, 32, 66}, {-16, -33, 32, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anim << "/" << c.animFrame);
        BossCell cell;
        ASSERT_TRUE(Boss_Hina::kPoses.CellOf(c.anim, c.animFrame, &cell));
        EXPECT_EQ(cell.src.x, c.src.x);
        EXPECT_EQ(cell.src.y, c.src.y);
        EXPECT_EQ(cell.src.w, c.src.w);
        EXPECT_EQ(cell.src.h, c.src.h);
        EXPECT_EQ(cell.dst.x, c.dst.x);
        EXPECT_EQ(cell.dst.y, c.dst.y);
        EXPECT_EQ(cell.dst.w, c.dst.w);
        EXPECT_EQ(cell.dst.h, c.dst.h);
    }
    const int32_t cycles[][2] = {{0, 28}, {2, 36}, {6, 20}, {4, 20}, {8, 16}, {10, 1}};
    for (const auto& [anim, frames] : cycles) EXPECT_EQ(Boss_Hina::kPoses.CycleFrames(anim), frames) << anim;
    BossCell cell;
    EXPECT_FALSE(Boss_Hina::kPoses.CellOf(12, 0, &cell));
    EXPECT_FALSE(Boss_Hina::kPoses.CellOf(0, 28, &cell)) << "past the cycle";
}

}  // namespace
