// Stage play frame by frame through cStagePlay::Update, with every neighbouring module's call
// recorded by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/cBossBase.h"
#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/AchievementStates.h"
#include "game/core/Wipe.h"
#include "game/core/cGameData.h"

namespace {

struct FakeObject {
    float x = 0.0f;
    float y = 0.0f;
    int32_t kind = 0;
    bool killable = false;
    int32_t direction = 1;
    uint8_t remove = 0;
};

// Arguments of one spawnEffect call, in the order the hook receives them.
struct Effect {
    float x, y;
    int32_t kind, subKind, angle;
};

class StagePlayTest : public ::testing::Test {
  protected:
    // Replaces the shared globals (stagePlay, player, areaInfo, gameData and so on) with fresh
    // defaults and reinstalls every hook. Looping tests call it again before each case because
    // these objects outlive a single case. player.lives is set to 3 after construction, so the
    // default value is never what the tests rely on.
    void SetUp() override {
        stagePlay = cStagePlay();
        player = cPlayer();
        player.lives = 3;
        areaInfo = cAreaInfo();
        gameCamera = cGameCamera();  // the drawing cases expect the camera at 0
        gameData = cGameData();
        // Zeroed so that the miss and game-over checks, which expect 2 or 0 in a slot, see only
        // the effect of the current case.
        std::fill(std::begin(achievementStates), std::end(achievementStates), 0);
        pressedButtons = 0;
        ClearRecords();
        objects.clear();
        placed.clear();
        auto& s = stageServices;
        s.Reset();
        // rec builds a recorder for a no-argument hook. The name is a string literal with static
        // storage, so keeping its pointer in the inner lambda is sound, and log gets one entry per
        // call in call order.
        auto rec = [this](const char* name) { return [this, name] { log.emplace_back(name); }; };
        s.updateActivation = rec("activation");
        s.drawBackground = rec("drawBackground");
        s.drawObjects = rec("drawObjects");
        s.bossDrawFrame = rec("bossDraw");
        s.drawTransition = rec("drawTransition");
        s.drawStageClear = rec("drawStageClear");
        s.shopDraw = rec("shopDraw");
        s.drawWipe = rec("drawWipe");
        s.updateStageClear = rec("stageClear");
        s.playerUpdate = rec("playerUpdate");
        s.updateObjects = rec("updateObjects");
        s.playerCollide = rec("playerCollide");
        s.cameraUpdate = rec("camera");
        s.resetObjects = rec("resetObjects");
        s.playerPostUpdate = rec("postUpdate");
        s.updateTransition = rec("transition");
        s.shopUpdate = rec("shop");
        s.exitToWorldMap = rec("exitToWorldMap");
        s.exitToTitle = rec("exitToTitle");
        s.enterDoor = rec("enterDoor");
        s.loadArea = rec("loadArea");
        s.cameraSettle = rec("cameraSettle");
        s.clearStageObjects = rec("clearStageObjects");
        // Positions are kept as given. The miss tests expect this to stay empty unless a
        // checkpoint is set.
        s.placePlayer = [this](int32_t x, int32_t y) { placed.emplace_back(x, y); };
        s.beginBatch = [this](int32_t b) { begun.push_back(b); };
        s.endBatch = [this](int32_t b) { ended.push_back(b); };
        s.renderBatch = [this](int32_t b, int32_t preset) { rendered.emplace_back(b, preset); };
        // The scene always begins here, so render calls happen. NoRenderWhenTheSceneCannotBegin
        // overrides this to check the other path.
        s.beginScene = [] { return true; };
        s.endScene = [] {};
        s.queueQuad = [this](const StageQuad& q) { quads.push_back(q); };
        s.playSe = [this](const char* f) { sounds.emplace_back(f); };
        s.playVoice = [this](const char* f) { voices.emplace_back(f); };
        s.stopMusic = rec("stopMusic");
        // A fixed zero keeps effect positions repeatable.
        // DestroyAllEnemiesTakesKillablesAndEnemyShots swaps in 123 to pin one derived position.
        s.random = [] { return 0; };
        s.escapeDown = [] { return false; };
        s.spawnEffect = [this](float x, float y, int32_t k, int32_t sk, int32_t a) {
            effects.push_back({x, y, k, sk, a});
        };
        // Builds a fresh StageObjectRef for each object in vector order and calls the visitor once
        // per object. Objects added or removed inside the callback are not handled specially.
        s.forEachObject = [this](const std::function<void(StageObjectRef&)>& f) {
            for (FakeObject& o : objects) {
                StageObjectRef r{o.x, o.y, o.kind, o.killable, &o.direction, &o.remove};
                f(r);
            }
        };
    }
    // Resets the hooks after each test, because they capture this and must not be called once the
    // fixture is gone.
    void TearDown() override { stageServices.Reset(); }

    // One frame with these buttons pressed in it.
    void Frame(uint16_t pressed = 0) {
        ClearRecords();
        pressedButtons = pressed;
        stagePlay.Update();
        pressedButtons = 0;
    }
    // Runs n frames with nothing pressed. Only the last frame's records survive, since each Frame
    // clears them.
    void Run(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void ClearRecords() {
        log.clear();
        begun.clear();
        ended.clear();
        rendered.clear();
        quads.clear();
        sounds.clear();
        voices.clear();
        effects.clear();
    }
    // Checks whether the named pass ran in the most recent frame or call sequence; comparison is
    // by string value.
    bool Ran(const char* name) const { return std::find(log.begin(), log.end(), name) != log.end(); }
    bool Played(const std::vector<std::string>& v, const char* f) const {
        return std::find(v.begin(), v.end(), f) != v.end();
    }
    // Keeps the queued quads of one batch slot in the order they were queued, so tests can index
    // them by drawing order.
    std::vector<StageQuad> QuadsOf(int32_t slot) const {
        std::vector<StageQuad> out;
        for (const StageQuad& q : quads) {
            if (q.slot == slot) out.push_back(q);
        }
        return out;
    }

    // Names of the hooks in call order, cleared by ClearRecords.
    std::vector<std::string> log;
    // Batch ids passed to beginBatch and endBatch, in call order.
    std::vector<int32_t> begun, ended;
    // (batch, preset) pairs passed to renderBatch.
    std::vector<std::pair<int32_t, int32_t>> rendered;
    std::vector<StageQuad> quads;
    std::vector<std::string> sounds, voices;
    std::vector<Effect> effects;
    // Objects visited by forEachObject. Tests assign it before the frame that should see them.
    std::vector<FakeObject> objects;
    // Each placePlayer call as integer coordinates.
    std::vector<std::pair<int32_t, int32_t>> placed;
};

// A plain frame with no flag set: all draw passes run first, then the stage-clear update, then the
// gameplay passes. drawClock goes from 0 to 1, so it counts frames.
TEST_F(StagePlayTest, PlayingFrameRunsEveryPassInOrder) {
    Frame();
    const std::vector<std::string> expected = {
        "activation", "drawBackground", "drawObjects",  "drawTransition", "drawStageClear",
        "drawWipe",   "stageClear",     "playerUpdate", "updateObjects",  "playerCollide",
        "camera",     "resetObjects",   "postUpdate",   "transition"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(stagePlay.drawClock, 1);
}

// bossDraw slots in right after drawObjects and shopDraw right before drawWipe. With the lock on,
// the only update after stageClear is the shop's own, so the player and object passes are skipped.
TEST_F(StagePlayTest, BossAndShopJoinTheDrawAndTheFrame) {
    stagePlay.bossPresent = 1;
    stagePlay.shopOpen = 1;
    stagePlay.eventLock = 1;  // the shop entrance locks play
    Frame();
    const std::vector<std::string> expected = {
        "activation",     "drawBackground", "drawObjects", "bossDraw",   "drawTransition",
        "drawStageClear", "shopDraw",       "drawWipe",    "stageClear", "shop"};
    EXPECT_EQ(log, expected);
}

// The program's entry draws the live boss through the one boss pointer.
struct DrawCountingBoss : cBossBase {
    // Counts DrawFrame calls so the test can tell whether the frame reached the boss.
    int draws = 0;
    void DrawFrame() override { ++draws; }
};

// A freshly Reset StageServices supplies the default bossDrawFrame, so this frame goes through the
// real entry and its use of currentBoss. The count stays at 1 once bossPresent is cleared. The
// last frame only has to finish without calling through a null boss.
TEST_F(StagePlayTest, TheLiveBossIsDrawnWhileItIsPresent) {
    StageServices program;
    program.Reset();
    stageServices.bossDrawFrame = program.bossDrawFrame;
    DrawCountingBoss boss;
    currentBoss = &boss;
    stagePlay.bossPresent = 1;
    Frame();
    EXPECT_EQ(boss.draws, 1);
    stagePlay.bossPresent = 0;
    Frame();
    EXPECT_EQ(boss.draws, 1);
    currentBoss = nullptr;
    stagePlay.bossPresent = 1;
    Frame();  // present without a boss: nothing to draw
}

// Every batch is begun and ended in the same order, but rendering differs from that order in two
// places: 14 renders before 13, and 52 (preset 4) renders before 23. Slots 36, 35 and 34 use
// preset 2; the rest use preset 1.
TEST_F(StagePlayTest, BatchesBeginEndAndRenderInTheirFixedOrder) {
    Frame();
    const std::vector<int32_t> order = {
        36, 8,  11, 22, 12, 13, 14, 15, 16, 17, 18, 19, 20, 44, 39, 42, 45, 49, 24,          25,          40,
        41, 43, 21, 46, 35, 23, 52, 29, 26, 28, 27, 30, 34, 10, 68, 65, 66, 38, kBatchFont0, kBatchFont2, 9};
    EXPECT_EQ(begun, order);
    EXPECT_EQ(ended, order);
    const std::vector<std::pair<int32_t, int32_t>> render = {
        {36, 2}, {8, 1},  {11, 1}, {22, 1},          {12, 1},          {14, 1}, {13, 1}, {15, 1}, {16, 1},
        {17, 1}, {18, 1}, {19, 1}, {20, 1},          {44, 1},          {39, 1}, {42, 1}, {45, 1}, {49, 1},
        {24, 1}, {25, 1}, {40, 1}, {41, 1},          {43, 1},          {21, 1}, {46, 1}, {35, 2}, {52, 4},
        {23, 1}, {29, 1}, {26, 1}, {28, 1},          {27, 1},          {30, 1}, {34, 2}, {10, 1}, {68, 1},
        {65, 1}, {66, 1}, {38, 1}, {kBatchFont0, 1}, {kBatchFont2, 1}, {9, 1}};
    EXPECT_EQ(rendered, render);
}

// hasBackgroundLayer reports every layer except the middle one, so only the back and front layers
// are added, ahead of all fixed batches. The talk and game-over flags add their own batches. The
// final count is the fixed list plus those additions.
TEST_F(StagePlayTest, TalkGameOverAndBackgroundsAddTheirBatches) {
    stageServices.hasBackgroundLayer = [](int32_t b) { return b != kBatchBackgroundMiddle; };
    stageServices.backgroundSet = [] { return 89; };
    stagePlay.talkMode = 1;
    stagePlay.gameOver = 1;
    Frame();
    ASSERT_GE(begun.size(), 2u);
    EXPECT_EQ(begun[0], kBatchBackgroundBack);
    EXPECT_EQ(begun[1], kBatchBackgroundFront);
    EXPECT_EQ(rendered[0], std::make_pair(kBatchBackgroundBack, 1));
    EXPECT_EQ(rendered[1], std::make_pair(kBatchBackgroundFront, 2));  // set 89 adds its light
    // Position of a slot's first render call, or -1 when the slot never rendered.
    auto at = [&](int32_t slot) {
        for (size_t i = 0; i < rendered.size(); ++i) {
            if (rendered[i].first == slot) return static_cast<int>(i);
        }
        return -1;
    };
    // Talk portraits after slot 10 and before 68; the game-over sheet between 30 and 34.
    EXPECT_EQ(at(55), at(10) + 1);
    EXPECT_EQ(at(64), at(68) - 1);
    EXPECT_EQ(at(31), at(30) + 1);
    EXPECT_EQ(at(34), at(31) + 1);
    EXPECT_EQ(begun.size(), 2u + 33 + 12 + 6 + 1 + 3);
}

// Batches are still begun and ended when beginScene fails; only the render calls are skipped.
TEST_F(StagePlayTest, NoRenderWhenTheSceneCannotBegin) {
    stageServices.beginScene = [] { return false; };
    Frame();
    EXPECT_TRUE(rendered.empty());
    EXPECT_FALSE(begun.empty());
}

// setup is a plain function pointer, so each case lambda must capture nothing. That is why the
// cases write straight to the global stagePlay.
struct FreezeCase {
    const char* name;
    void (*setup)();
    std::vector<std::string> update;  // the frame's passes after the stage clear
};

// No update pass at all after the stage-clear pass.
const std::vector<std::string> kStill = {};

// In each case the seven entries from activation to stageClear stay fixed (no boss or shop is
// set), and only the tail differs. Hit stop leaves just camera and transition. Time stop drops
// updateObjects and resetObjects. A stage clear drops the player and object updates. A miss drops
// playerUpdate and playerCollide.
TEST_F(StagePlayTest, FreezesSuspendThePassesTheyHold) {
    const FreezeCase cases[] = {
        {"pause", [] { stagePlay.pauseOpen = 1; }, kStill},
        {"talk", [] { stagePlay.talkMode = 1; }, kStill},
        {"event lock", [] { stagePlay.eventLock = 1; }, kStill},
        {"door pending", [] { stagePlay.enterDoor = 1; }, {"enterDoor"}},
        {"to world map", [] { stagePlay.toWorldMap = 1; }, {"exitToWorldMap"}},
        // The clear and the game over keep their own flags set while their exit runs.
        {"clear, then to world map",
         [] {
             stagePlay.stageClear = 1;
             stagePlay.clearState = 6;
             stagePlay.toWorldMap = 1;
         },
         {"exitToWorldMap"}},
        {"game over, then to title",
         [] {
             stagePlay.gameOver = 1;
             stagePlay.toTitle = 1;
         },
         {"exitToTitle"}},
        {"hit stop", [] { stagePlay.hitStopFrames = 3; }, {"camera", "transition"}},
        {"time stop",
         [] { stagePlay.timeStopFrames = 3; },
         {"playerUpdate", "playerCollide", "camera", "postUpdate", "transition"}},
        {"stage clear",
         [] { stagePlay.stageClear = 1; },
         {"playerCollide", "camera", "postUpdate", "transition"}},
        {"miss",
         [] { stagePlay.miss = 1; },
         {"updateObjects", "camera", "resetObjects", "postUpdate", "transition"}},
    };
    // SetUp runs before each case, because flags set by the previous case would otherwise carry
    // into the next frame.
    for (const FreezeCase& c : cases) {
        SetUp();
        c.setup();
        Frame();
        ASSERT_GE(log.size(), 7u) << c.name;
        EXPECT_EQ(log[0], "activation") << c.name;  // activation and the picture never stop
        EXPECT_EQ(log[5], "drawWipe") << c.name;
        EXPECT_EQ(log[6], "stageClear") << c.name;
        EXPECT_EQ(std::vector<std::string>(log.begin() + 7, log.end()), c.update) << c.name;
    }
}

// The counter drops from 2 to 1 during a locked frame. With the lock released, it drops from 1 to
// 0 in the next frame, and the player and object passes already run in that same frame.
TEST_F(StagePlayTest, HitStopCountsDownEvenUnderTheEventLock) {
    stagePlay.eventLock = 1;
    stagePlay.hitStopFrames = 2;
    Frame();
    EXPECT_EQ(stagePlay.hitStopFrames, 1);
    stagePlay.eventLock = 0;
    Frame();  // reaches 0 in this frame: play resumes at once
    EXPECT_EQ(stagePlay.hitStopFrames, 0);
    EXPECT_TRUE(Ran("playerUpdate"));
    EXPECT_TRUE(Ran("updateObjects"));
}

// A miss frame clears the lock, so play is not left frozen once the restart begins.
TEST_F(StagePlayTest, MissReleasesTheEventLock) {
    stagePlay.eventLock = 1;
    stagePlay.miss = 1;
    Frame();
    EXPECT_EQ(stagePlay.eventLock, 0);
}

// slowFrames goes down by one each frame, and objects update only on frames that leave it at a
// multiple of slowDivisor. From 9 that is 8 and 7 (skipped), then 6 (moved), and so on. Once it
// reaches 0 objects move every frame. The player updates on all twelve frames regardless.
TEST_F(StagePlayTest, SlowMotionMovesObjectsOnMultiplesOfTheDivisor) {
    stagePlay.slowDivisor = 3;
    stagePlay.slowFrames = 9;
    std::vector<int> moved, playerMoved;
    for (int i = 0; i < 12; ++i) {
        Frame();
        moved.push_back(Ran("updateObjects") ? stagePlay.slowFrames : -1);
        playerMoved.push_back(Ran("playerUpdate"));
    }
    EXPECT_EQ(moved, (std::vector<int>{-1, -1, 6, -1, -1, 3, -1, -1, 0, 0, 0, 0}));
    EXPECT_EQ(playerMoved, std::vector<int>(12, 1));
}

// Kinds 27 and 29 follow the appear and hidden block timers, and kind 5 follows neither. Two
// time-stop frames leave both timers untouched. The next frame drops hidden to 0 and sets kind 29
// to direction 0 without an effect. The frame after that ends the appear timer: kind 27 turns to
// direction 0 and spawns one kind 9, subKind 1 effect at its x.
TEST_F(StagePlayTest, TimeStopHoldsTheSwitchTimers) {
    objects = {{10, 20, 27, false, 1, 0}, {30, 40, 29, false, 1, 0}, {0, 0, 5, false, 1, 0}};
    stagePlay.appearBlockTimer = 2;
    stagePlay.hiddenBlockTimer = 1;
    stagePlay.timeStopFrames = 2;
    Run(2);
    EXPECT_EQ(stagePlay.appearBlockTimer, 2);
    EXPECT_EQ(stagePlay.timeStopFrames, 0);
    Frame();
    EXPECT_EQ(stagePlay.appearBlockTimer, 1);
    EXPECT_EQ(objects[0].direction, 1);
    EXPECT_EQ(objects[1].direction, 0);  // the hidden blocks go back without an effect
    EXPECT_TRUE(effects.empty());
    Frame();
    EXPECT_EQ(objects[0].direction, 0);
    EXPECT_EQ(objects[2].direction, 1);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].kind, 9);
    EXPECT_EQ(effects[0].subKind, 1);
    EXPECT_EQ(effects[0].x, 10.0f);
}

// Killable objects and the kind-400 object are marked for removal; the non-killable kind-27 object
// is kept. With random fixed at 123, the first effect of the destroyed object at x 100 lands at
// 100 - 50 + 23.
TEST_F(StagePlayTest, DestroyAllEnemiesTakesKillablesAndEnemyShots) {
    objects = {{100, 50, 10, true}, {0, 0, 400, false}, {0, 0, 27, false}};
    stageServices.random = [] { return 123; };
    DestroyAllEnemies();
    EXPECT_EQ(objects[0].remove, 1);
    EXPECT_EQ(objects[1].remove, 1);
    EXPECT_EQ(objects[2].remove, 0);
    ASSERT_EQ(effects.size(), 10u);
    EXPECT_EQ(effects[0].kind, 28);
    EXPECT_EQ(effects[0].subKind, 2);
    EXPECT_FLOAT_EQ(effects[0].x, 100.0f - 50.0f + 23.0f);
}

// One heart from 3 leaves 2 and starts the hurt sequence: 100 invincibility frames, pose 15,
// upward speed -1, a damage sound, voice ac_04 with a 30-frame voice cooldown, and seven effects.
// It does not count as a miss.
TEST_F(StagePlayTest, DamageTakesAHeartAndGivesInvincibility) {
    player.life = 3;
    player.anim = 3;
    player.vy = 2.0f;
    player.Damage(1);
    EXPECT_EQ(player.life, 2);
    EXPECT_EQ(player.hurt, 1);
    EXPECT_EQ(player.invincibleFrames, 100);
    EXPECT_EQ(player.anim, 15);
    EXPECT_FLOAT_EQ(player.vy, -1.0f);
    EXPECT_EQ(stagePlay.miss, 0);
    EXPECT_TRUE(Played(sounds, "SE/playerdamage.wav"));
    EXPECT_TRUE(Played(voices, "voice/ac_04.wav"));
    EXPECT_EQ(player.voiceCooldown, 30);
    EXPECT_EQ(effects.size(), 7u);
    // Hurt: a hit and even a fall are ignored until the sequence ends.
    player.Damage(1);
    player.Damage(20);
    EXPECT_EQ(player.life, 2);
}

// A hit that takes the last heart, or a hit of 10, misses with voice ac_07. A hit of 20 misses
// with the falling voice even while invincible. An invincible normal hit changes nothing.
// totalMisses starts at 99, so every miss also sets achievement slot 29 to 2.
TEST_F(StagePlayTest, LastHeartOrAFallStartsTheMiss) {
    struct Case {
        int life;
        bool invincible;
        int amount;
        bool miss;
        const char* voice;
    };
    const Case cases[] = {
        {1, false, 1, true, "voice/ac_07.wav"},
        {3, false, 10, true, "voice/ac_07.wav"},
        {3, false, 20, true, "voice/nr_ochiru.wav"},
        {3, true, 20, true, "voice/nr_ochiru.wav"},
        {3, true, 1, false, nullptr},
    };
    // SetUp per case, because the previous case's miss would otherwise still be active.
    for (const Case& c : cases) {
        SetUp();
        gameData.totalMisses = 99;
        player.life = c.life;
        player.invincible = c.invincible;
        player.Damage(c.amount);
        EXPECT_EQ(stagePlay.miss, c.miss) << c.life << " " << c.amount;
        EXPECT_EQ(gameData.slotMisses, c.miss ? 1 : 0);
        EXPECT_EQ(achievementStates[29], c.miss ? 2 : 0);
        if (c.voice) {
            ASSERT_EQ(voices.size(), 1u);
            EXPECT_EQ(voices[0], c.voice);
        } else {
            EXPECT_TRUE(voices.empty());
            EXPECT_EQ(player.life, c.life);
        }
    }
}

// Each miss adds one to totalMisses. Slot 29 is earned from 99 misses before the hit and slot 30
// from 999. Totals already past a mark, such as 150 or 5000, still earn it, so the check is
// at-or-above rather than an exact count.
TEST_F(StagePlayTest, TheMissAchievementsHoldFromTheirCountOn) {
    struct Case {
        int missesBefore;
        int hundred;
        int thousand;
    };
    // A total carried past a mark (an older save, an edited file) still earns it at the next miss.
    const Case cases[] = {{98, 0, 0}, {99, 2, 0}, {150, 2, 0}, {998, 2, 0}, {999, 2, 2}, {5000, 2, 2}};
    for (const Case& c : cases) {
        SetUp();
        gameData.totalMisses = c.missesBefore;
        player.life = 3;
        player.Damage(20);
        EXPECT_EQ(gameData.totalMisses, c.missesBefore + 1);
        EXPECT_EQ(achievementStates[29], c.hundred) << c.missesBefore;
        EXPECT_EQ(achievementStates[30], c.thousand) << c.missesBefore;
    }
}

// The damage call starts the miss. Lives stay 2 through 39 frames and drop to 1 on the 40th, which
// also clears the secret star. Damage is ignored during the miss even with hurt cleared. On frame
// 81 the area reloads at area 1 of the same world and stage, with one heart, unhurt, the wipe
// reset, and no placePlayer call because no checkpoint is set.
TEST_F(StagePlayTest, MissCostsALifeAndRestartsAtAreaOne) {
    areaInfo.world = 2;
    areaInfo.stage = 4;
    areaInfo.area = 3;
    areaInfo.secretStarTaken = 1;
    player.lives = 2;
    player.Damage(20);
    Run(39);
    EXPECT_EQ(player.lives, 2);
    Frame();
    EXPECT_EQ(player.lives, 1);
    EXPECT_EQ(areaInfo.secretStarTaken, 0);
    const int lifeDown = player.life;
    player.hurt = 0;
    player.Damage(1);  // ignored while down
    EXPECT_EQ(player.life, lifeDown);
    Run(40);
    EXPECT_EQ(stagePlay.miss, 1);
    Frame();  // frame 81
    EXPECT_TRUE(Ran("loadArea"));
    EXPECT_EQ(stagePlay.miss, 0);
    EXPECT_EQ(areaInfo.world, 2);
    EXPECT_EQ(areaInfo.stage, 4);  // the stage being played is kept
    EXPECT_EQ(areaInfo.area, 1);
    EXPECT_EQ(player.life, 1);
    EXPECT_EQ(player.unhurt, 1);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(wipeMode, 0);
    EXPECT_EQ(wipeAlpha, 255);
}

// A set checkpoint replaces world, stage, area and the secret-star flag. Its float position
// reaches placePlayer truncated toward zero: 1234.7 gives 1234 and 560.2 gives 560.
TEST_F(StagePlayTest, MissRestartsAtTheCheckpoint) {
    gameData.checkpoint.set = 1;
    gameData.checkpoint.world = 3;
    gameData.checkpoint.stage = 2;
    gameData.checkpoint.area = 4;
    gameData.checkpoint.x = 1234.7f;
    gameData.checkpoint.y = 560.2f;
    gameData.checkpoint.secretStarTaken = 1;
    player.Damage(20);
    Run(81);
    EXPECT_EQ(areaInfo.world, 3);
    EXPECT_EQ(areaInfo.stage, 2);
    EXPECT_EQ(areaInfo.area, 4);
    EXPECT_EQ(areaInfo.secretStarTaken, 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], std::make_pair(1234, 560));
}

// With lives at 0, the miss frame drops them to -1 and turns the miss into a game over, so no
// restart happens at frame 80. The game-over count goes 4 to 5, and slot 27 is earned but slot 28
// is not. The cursor rests on 1 unless Up moves it to 0. Both answers play the 1UP sound, start
// the wipe, leave for the title after 61 more frames, and reset the cursor to 1.
TEST_F(StagePlayTest, LastLifeEndsInGameOverAndBothChoicesLeadToTheTitle) {
    // SetUp per choice, since the first pass leaves gameOver and toTitle set.
    for (int choice : {0, 1}) {
        SetUp();
        gameData.totalGameOvers = 4;
        player.lives = 0;
        player.Damage(20);
        Run(40);
        EXPECT_EQ(player.lives, -1);
        EXPECT_EQ(stagePlay.miss, 0);
        ASSERT_EQ(stagePlay.gameOver, 1);
        Run(60);  // no restart at frame 80
        EXPECT_EQ(placed.size(), 0u);
        EXPECT_EQ(gameData.totalGameOvers, 5);
        EXPECT_EQ(gameData.slotGameOvers, 1);
        EXPECT_EQ(achievementStates[27], 2);
        EXPECT_EQ(achievementStates[28], 0);
        EXPECT_TRUE(player.life <= 0);
        Frame(kButtonMagic);  // skips the logo
        EXPECT_EQ(stagePlay.gameOverState, 1);
        if (choice == 0) Frame(kButtonUp);
        EXPECT_EQ(stagePlay.gameOverCursor, choice);
        Run(3);
        Frame(kButtonMagic);
        EXPECT_EQ(stagePlay.gameOverState, 2);
        EXPECT_TRUE(Played(sounds, "SE/1UP.wav"));
        EXPECT_EQ(wipeMode, 1);  // the leaving state's wipe and voice run in the frame of the choice
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_EQ(voices[0], choice == 0 ? "voice/gameover_ok.wav" : "voice/gameover_no.wav");
        Run(60);
        EXPECT_EQ(stagePlay.toTitle, 0);
        Frame();
        EXPECT_EQ(stagePlay.toTitle, 1);
        EXPECT_EQ(stagePlay.gameOverCursor, 1);
        Frame();
        EXPECT_TRUE(Ran("exitToTitle"));
        EXPECT_FALSE(Ran("playerUpdate"));
    }
}

// DrawGameOver alone advances the logo, with no Update call. The logo first moves back up on call
// 82, and its speed then becomes the fall speed of 8.1 reversed and scaled by 0.7. Once
// gameOverTimer is at 600 the logo stays put and its speed is zeroed.
TEST_F(StagePlayTest, GameOverLogoFallsBouncesAndStopsAtFrame600) {
    stagePlay.gameOver = 1;
    float y = -200.0f;
    int firstBounce = 0;
    // The loop stops at the first call where logoY falls below the previous value, or after 120
    // calls.
    for (int i = 1; i <= 120 && firstBounce == 0; ++i) {
        stagePlay.DrawGameOver();
        if (stagePlay.logoY < y) firstBounce = i;
        y = stagePlay.logoY;
    }
    // It falls for 81 frames, then meets the floor at full speed and jumps back 8 pixels.
    EXPECT_EQ(firstBounce, 82);
    EXPECT_NEAR(stagePlay.logoSpeed, -0.7f * 8.1f, 1e-3f);
    EXPECT_EQ(stagePlay.gameOverAlpha, 164);
    stagePlay.gameOverTimer = 600;
    stagePlay.DrawGameOver();
    const float held = stagePlay.logoY;
    for (int i = 0; i < 10; ++i) stagePlay.DrawGameOver();
    EXPECT_EQ(stagePlay.logoY, held);
    EXPECT_EQ(stagePlay.logoSpeed, 0.0f);
}

// The first half opens the menu, waits two frames, and closes it with Menu on its fourth frame.
// The second half shows that the open frame plays menuopen and stops the player, that Menu on the
// third frame is ignored, and that Menu on the fifth frame closes the menu with menucancel.
TEST_F(StagePlayTest, PauseOpensAndClosesWithMenu) {
    Frame(kButtonMenu);
    Run(2);
    Frame(kButtonMenu);  // the fourth frame of the menu closes it
    EXPECT_EQ(stagePlay.pauseOpen, 0);
    SetUp();
    Frame(kButtonMenu);
    EXPECT_EQ(stagePlay.pauseOpen, 1);
    EXPECT_TRUE(Played(sounds, "SE/menuopen.wav"));
    Frame();
    EXPECT_FALSE(Ran("playerUpdate"));
    Frame(kButtonMenu);  // its third frame: too early to close
    EXPECT_EQ(stagePlay.pauseOpen, 1);
    EXPECT_FALSE(Played(sounds, "SE/menucancel.wav"));
    Frame();
    Frame(kButtonMenu);
    EXPECT_EQ(stagePlay.pauseOpen, 0);
    EXPECT_TRUE(Played(sounds, "SE/menucancel.wav"));
}

// Menu is ignored in area 7-8-7, in world 10, and with no hearts left. SetUp runs per case so each
// case starts closed.
TEST_F(StagePlayTest, PauseStaysClosedWhereItMayNotOpen) {
    struct Case {
        int world, stage, area, life;
    };
    for (const Case& c : {Case{7, 8, 7, 1}, Case{10, 1, 1, 1}, Case{1, 1, 1, 0}}) {
        SetUp();
        areaInfo.world = c.world;
        areaInfo.stage = c.stage;
        areaInfo.area = c.area;
        player.life = c.life;
        Frame(kButtonMenu);
        EXPECT_EQ(stagePlay.pauseOpen, 0) << c.world << "-" << c.stage << "-" << c.area;
    }
}

// Down moves the pause cursor to 1, the retry line. Confirming with no lives drops them to -1,
// closes the menu and starts the game over, whose timer reaches 1 on the next frame with the
// gameover sound.
TEST_F(StagePlayTest, RetryWithNoLivesLeftStartsTheGameOver) {
    player.lives = 0;
    Frame(kButtonMenu);
    Frame(kButtonDown);
    EXPECT_EQ(stagePlay.pauseCursor, 1);
    Frame(kButtonMagic);
    EXPECT_EQ(player.lives, -1);
    EXPECT_EQ(stagePlay.pauseOpen, 0);
    EXPECT_EQ(stagePlay.gameOver, 1);
    Frame();
    EXPECT_EQ(stagePlay.gameOverTimer, 1);
    EXPECT_TRUE(Played(sounds, "SE/gameover.wav"));
}

TEST_F(StagePlayTest, QuitAsksAndThenLeavesForTheTitle) {
    Frame(kButtonMenu);
    Frame(kButtonUp);
    EXPECT_EQ(stagePlay.pauseCursor, 2);
    Frame(kButtonMagic);
    EXPECT_EQ(stagePlay.quitConfirm, 1);
    Frame(kButtonMagic);  // too early to answer
    EXPECT_EQ(stagePlay.toTitle, 0);
    Run(3);
    Frame(kButtonMagic);
    EXPECT_EQ(stagePlay.toTitle, 1);
    EXPECT_EQ(wipeMode, 1);
    Frame();
    EXPECT_TRUE(Ran("exitToTitle"));
}

// Only the HUD quads whose source is at y 0 with height 20 count as digits, each drawn at y 43.
// Digits are 13 pixels apart. Money digits come before life digits, and negative counts draw none.
TEST_F(StagePlayTest, HudShowsCountsWithTheirDigits) {
    struct Case {
        int money, lives;
        std::vector<std::pair<float, float>> digits;  // (x, source x) in drawing order
    };
    const Case cases[] = {
        {5, 0, {{249, 364}, {183, 304}}},
        {105, 12, {{223, 316}, {236, 304}, {249, 364}, {170, 316}, {183, 328}}},
        {1005, 100, {{220, 316}, {233, 304}, {246, 304}, {259, 364}, {157, 316}, {170, 304}, {183, 304}}},
        {-3, -1, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        player.money = c.money;
        player.lives = c.lives;
        stagePlay.DrawHud();
        std::vector<std::pair<float, float>> digits;
        for (const StageQuad& q : QuadsOf(26)) {
            if (q.src.y == 0.0f && q.src.h == 20.0f) {
                EXPECT_EQ(q.dst.y, 43.0f);
                digits.emplace_back(q.dst.x, q.src.x);
            }
        }
        EXPECT_EQ(digits, c.digits) << c.money << " " << c.lives;
    }
}

// Pins the HUD pieces for two hearts out of five, current magic 13 with magic 2 in stock, and both
// block timers running. Two quads use frame source x 332 and two use heart source 304/20. Slot 27
// holds the small stock icon before the large current icon. Slot 34 holds one shine quad with
// angle 500. Slot 26 holds one timer bar of width 400 at y 9.
TEST_F(StagePlayTest, HudHeartsIconsAndTimers) {
    player.life = 2;
    player.maxLife = 5;
    player.magic = 13;
    player.stockMagic = 2;
    stagePlay.appearBlockTimer = 1000;
    stagePlay.hiddenBlockTimer = 1;
    stagePlay.DrawHud();
    int frames = 0, hearts = 0;
    for (const StageQuad& q : QuadsOf(26)) {
        if (q.src.x == 332.0f) ++frames;
        if (q.src.x == 304.0f && q.src.y == 20.0f) ++hearts;
    }
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(hearts, 2);
    const auto icons = QuadsOf(27);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].src.x, 132.0f);  // small icon of magic 2
    EXPECT_EQ(icons[0].src.y, 258.0f);
    EXPECT_EQ(icons[1].src.x, 258.0f);  // large icon of magic 13: cell (3, 1)
    EXPECT_EQ(icons[1].src.y, 86.0f);
    const auto shine = QuadsOf(34);
    ASSERT_EQ(shine.size(), 1u);
    EXPECT_EQ(shine[0].angle, 500);
    EXPECT_EQ(shine[0].color, 0xD2FFFFFFu);
    int bars = 0;
    for (const StageQuad& q : QuadsOf(26)) {
        if (q.src.x == 496.0f) {
            ++bars;
            EXPECT_EQ(q.src.w, 400.0f);
            EXPECT_EQ(q.dst.y, 9.0f);
        }
    }
    EXPECT_EQ(bars, 1);
}

// Adding a heart at 3 keeps life at 3 but still spawns one kind 61 effect. Money stops at 9999 and
// lives at 999 instead of overflowing past them.
TEST_F(StagePlayTest, GainsStopAtTheirLimits) {
    player.life = 3;
    player.AddLife();
    EXPECT_EQ(player.life, 3);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].kind, 61);
    player.money = 9998;
    player.AddMoney(5);
    EXPECT_EQ(player.money, 9999);
    player.lives = 999;
    player.AddLives(1);
    EXPECT_EQ(player.lives, 999);
}

// Ids -1, 0, 27, 29 and 1000 are rejected without changing magic, locking play or playing a sound.
// Taking 26 moves the old magic 3 into stock, counts the pick-up, locks play and plays its own
// voice. The lock lasts exactly 30 frames and ends with pose 1.
TEST_F(StagePlayTest, GetMagicTakesOnlyRealMagics) {
    for (int id : {-1, 0, 27, 29, 1000}) {
        player.GetMagic(id);
        EXPECT_EQ(player.magic, 0) << id;
    }
    EXPECT_EQ(stagePlay.eventLock, 0);
    EXPECT_TRUE(sounds.empty());

    player.magic = 3;
    player.anim = 19;
    player.GetMagic(26);
    EXPECT_EQ(player.magic, 26);
    EXPECT_EQ(player.stockMagic, 3);
    EXPECT_EQ(gameData.magicCount[26], 1);
    EXPECT_EQ(stagePlay.eventLock, 1);
    EXPECT_EQ(player.anim, 44);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0], "voice/nr_get26.wav");

    // Play stays frozen for the pick-up pose; its end returns her to standing.
    int frozen = 0;
    // The 40-frame bound stops the loop if the lock never clears.
    for (int i = 0; i < 40 && stagePlay.eventLock; ++i) {
        Frame();
        ++frozen;
    }
    EXPECT_EQ(frozen, 30);
    EXPECT_EQ(player.anim, 1);

    // Magic 17 plays no voice. Taking 22 clears hurt and invincibility. A pick-up count already at
    // 1000 is not raised.
    voices.clear();
    player.GetMagic(17);
    EXPECT_TRUE(voices.empty());
    player.hurt = 1;
    player.invincibleFrames = 50;
    player.GetMagic(22);
    EXPECT_EQ(player.hurt, 0);
    EXPECT_EQ(player.invincibleFrames, 0);
    gameData.magicCount[5] = 1000;
    player.GetMagic(5);
    EXPECT_EQ(gameData.magicCount[5], 1000);
}

// Each case sets pose, frame and carrying, then checks the single quad in slot 24. Destinations
// are the position minus half the drawn size, plus the pose's own offset. For example, pose 33
// draws 129 by 119, so 700 - 64 - 25 gives 611 and 2800 - 59 - 30 gives 2711. While carrying, the
// general offsets drop out and y lands at 2760.
TEST_F(StagePlayTest, DrawPicksThePoseCellAndBlinksWhileHurt) {
    struct Case {
        int anim, frame, carrying;
        float sx, sy, w, h, dx, dy;
    };
    // Camera at 0; the heroine at (700, 2800).
    const Case cases[] = {
        {0, 0, 0, 0, 0, 40, 80, 680, 2750},     // frame 1 of standing
        {1, 47, 0, 160, 0, 40, 80, 680, 2750},  // wraps to 0
        {3, 15, 0, 240 + 80, 160, 40, 80, 680, 2750},
        {4, 5, 0, 80, 320, 80, 80, 660, 2752},                 // running sits 2 lower
        {13, 40, 0, 160 + 120, 80, 40, 80, 680, 2750},         // held at 10
        {33, 2, 0, 7 * 129 + 129, 1260, 129, 119, 611, 2711},  // integer halves, offset 25, 30
        {0, 0, 1, 320, 0, 40, 80, 680, 2760},                  // carrying: no offsets
        {12, 0, 1, 0, 80, 40, 80, 680, 2760},                  // crouching's own row, carrying
        {33, 2, 1, 7 * 129 + 129, 1260, 129, 119, 611, 2711},  // its own offsets stay
    };
    // SetUp per case clears the quads and restores the default position and magic.
    for (const Case& c : cases) {
        SetUp();
        player.anim = c.anim;
        player.animFrame = c.frame;
        player.carrying = static_cast<uint8_t>(c.carrying);
        player.Draw();
        const auto q = QuadsOf(24);
        ASSERT_EQ(q.size(), 1u) << c.anim;
        EXPECT_EQ(q[0].src.x, c.sx) << c.anim;
        EXPECT_EQ(q[0].src.y, c.sy) << c.anim;
        EXPECT_EQ(q[0].dst.w, c.w) << c.anim;
        EXPECT_EQ(q[0].dst.h, c.h) << c.anim;
        EXPECT_EQ(static_cast<int>(q[0].dst.x), static_cast<int>(c.dx)) << c.anim;
        EXPECT_EQ(static_cast<int>(q[0].dst.y), static_cast<int>(c.dy)) << c.anim;
    }
    // The small form: the whole standing cell at half its size, 5 higher.
    SetUp();
    player.magic = cPlayer::kMagicSmall;
    player.Draw();
    auto q = QuadsOf(24);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].src.w, 40.0f);
    EXPECT_EQ(q[0].src.h, 80.0f);
    EXPECT_EQ(q[0].dst.w, 20.0f);
    EXPECT_EQ(q[0].dst.h, 40.0f);
    EXPECT_EQ(q[0].dst.x, 690.0f);
    EXPECT_EQ(q[0].dst.y, 2775.0f);

    // While hurt, the draws alternate. From animFrame 0 the first Draw queues nothing, and the
    // second queues the sprite with alpha 0xC8.
    SetUp();
    player.hurt = 1;
    player.animFrame = 0;
    player.Draw();  // frame 1: hidden
    EXPECT_TRUE(QuadsOf(24).empty());
    player.Draw();
    ASSERT_EQ(QuadsOf(24).size(), 1u);
    EXPECT_EQ(QuadsOf(24)[0].color, 0xC8FFFFFFu);
}

}  // namespace

namespace {

// StartStage clears stage objects, loads the area, then settles the camera, in that order. It
// keeps world and stage, sets area 1, zeroes the pause, game-over, lock, timer and clock state,
// moves banner 0 to -300, and leaves the heroine with no magic, one heart of one, unhurt, and the
// wipe mode reset.
TEST_F(StagePlayTest, StartStageKeepsTheChosenStageAndClearsEveryState) {
    // As the world map enters a stage: world and stage from its node, area 1.
    areaInfo.world = 3;
    areaInfo.stage = 5;
    areaInfo.area = 2;
    stagePlay.pauseOpen = stagePlay.gameOver = stagePlay.toTitle = stagePlay.talkMode = 1;
    stagePlay.eventLock = 4;
    stagePlay.timeStopFrames = stagePlay.slowFrames = stagePlay.appearBlockTimer = 9;
    stagePlay.drawClock = 77;
    stagePlay.bannerX[0] = 5.0f;
    player.magic = 7;
    player.life = 3;
    player.hurt = 1;
    wipeMode = 5;
    stagePlay.StartStage();
    // The camera settles on the area only after the load has placed her at its start.
    EXPECT_EQ(log, (std::vector<std::string>{"clearStageObjects", "loadArea", "cameraSettle"}));
    EXPECT_EQ(areaInfo.world, 3);
    EXPECT_EQ(areaInfo.stage, 5);
    EXPECT_EQ(areaInfo.area, 1);
    EXPECT_EQ(stagePlay.pauseOpen + stagePlay.gameOver + stagePlay.toTitle + stagePlay.talkMode, 0);
    EXPECT_EQ(stagePlay.eventLock + stagePlay.timeStopFrames + stagePlay.slowFrames +
                  stagePlay.appearBlockTimer + stagePlay.drawClock,
              0);
    EXPECT_EQ(stagePlay.bannerX[0], -300.0f);
    EXPECT_EQ(player.magic, 0);
    EXPECT_EQ(player.life, 1);
    EXPECT_EQ(player.maxLife, 1);
    EXPECT_EQ(player.hurt, 0);
    EXPECT_EQ(wipeMode, 0);
}

// Each category picks one voice file and sets its own cooldown; category 2 sets none. With a
// cooldown still running, requests are dropped, so neither call plays.
TEST_F(StagePlayTest, VoicesWaitForTheirCooldown) {
    struct Case {
        int category;
        const char* voice;
        int cooldown;
    };
    const Case cases[] = {{0, "voice/ac_01.wav", 20},
                          {2, "voice/ac_07.wav", 0},
                          {4, "voice/kuria_b.wav", 60},
                          {8, "voice/nr_magic01_c.wav", 30},
                          {9, "voice/nr_ochiru.wav", 50}};
    for (const Case& c : cases) {
        SetUp();
        player.PlayVoice(c.category);
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_EQ(voices[0], c.voice);
        EXPECT_EQ(player.voiceCooldown, c.cooldown);
    }
    SetUp();
    player.voiceCooldown = 1;
    player.PlayVoice(0);
    player.PlayVoice(10);
    EXPECT_TRUE(voices.empty());
}

}  // namespace

namespace {

TEST_F(StagePlayTest, PauseMenuDrawsItsCursorOnTheChosenLine) {
    player.magic = 7;
    stagePlay.DrawPauseMenu();
    EXPECT_TRUE(quads.empty());  // closed: nothing
    stagePlay.pauseOpen = 1;
    stagePlay.pauseCursor = 2;
    stagePlay.DrawPauseMenu();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[1].slot, 28);  // magic 7's explanation: cell (2, 1)
    EXPECT_EQ(quads[1].src.x, 800.0f);
    EXPECT_EQ(quads[1].src.y, 150.0f);
    EXPECT_EQ(quads[3].dst.y, 170.0f + 132.0f);
    EXPECT_EQ(quads[4].src.w, 229.0f);
    quads.clear();
    stagePlay.quitConfirm = 1;
    stagePlay.confirmCursor = 1;
    stagePlay.DrawPauseMenu();
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[3].dst.y, 236.0f + 66.0f);
    EXPECT_EQ(quads[4].src.x, 677.0f);
}

}  // namespace
