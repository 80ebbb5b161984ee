// The talk-event object: when each event type starts, the meeting's walk-up and its end with the
// mid-boss and the leaving figure, the monologues' seen flags and the moon arrival.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/core/SaveFolder.h"
#include "game/talk/TalkEvent.h"
#include "tests/game/talk/TalkWorld.h"
#include "tests/support/TempDir.h"

namespace {

using TalkEvents = TalkWorld;

// The default place each event is made at; the walk-up cases give the heroine's position relative
// to it.
constexpr float kX = 1000.0f;
constexpr float kY = 600.0f;

// Makes the event through the object manager's factory, passing the event type where the test
// later reads it back as dir, and takes the newest object. A wrong kind casts to null, which is
// reported here and returned so the caller's ASSERT stops.
TalkEvent* MakeEvent(int32_t type, float x = kX, float y = kY) {
    objectManager.CreateObject(x, y, TalkEvent::kKind, type, 0.0f, 0, 0);
    auto* e = dynamic_cast<TalkEvent*>(objectManager.objects.back());
    EXPECT_NE(e, nullptr) << "the factory makes the talk event";
    return e;
}

// Draws the event each frame with CHANGEF held until its talk has run out.
void RunTalk(TalkEvent& e, int limit = 600) {
    // Nothing newly pressed and CHANGEF held, so the talk is pushed on without single MAGIC
    // presses.
    pressedButtons = 0;
    heldButtons = kButtonChangeF;
    // Stops at kAfter for meetings or at remove for events that delete themselves, and after limit
    // frames so a stuck talk fails rather than hangs.
    for (int i = 0; i < limit && e.param3 != TalkEvent::kAfter && e.remove == 0; ++i) e.DrawSprite();
    // Released so later draws in the same test see no held button.
    heldButtons = 0;
}

struct StartCase {
    const char* what;
    int32_t type;
    int32_t lives;
    uint8_t checkpoint;
    int32_t cleared11;
    // Only types 3 to 7 have a flag; it is eventSeen[type - 2], so the desert's type 3 uses entry
    // 1.
    int32_t seen;  // the type's seen flag
    uint8_t onGround;
    bool starts;
    int32_t lock;
};

// Type 0 starts only with exactly five lives, no checkpoint and 1-1 uncleared, and even then takes
// no event lock; types 8, 9 and 11 never start; a meeting needs her on the ground.
TEST_F(TalkEvents, EachTypeStartsOnlyOnItsCondition) {
    const StartCase cases[] = {
        {"stage start with exactly five lives", 0, 5, 0, 0, 0, 1, true, 0},
        {"stage start with the 999 lives of a new game", 0, 999, 0, 0, 0, 1, false, 0},
        {"stage start with four lives", 0, 4, 0, 0, 0, 1, false, 0},
        {"stage start after a checkpoint", 0, 5, 1, 0, 0, 1, false, 0},
        {"stage start once 1-1 is cleared", 0, 5, 0, 1, 0, 1, false, 0},
        {"Asuka", 1, 999, 1, 1, 0, 1, true, 1},
        {"Tubaki", 2, 999, 1, 1, 0, 1, true, 1},
        {"desert, not seen", 3, 999, 1, 1, 0, 1, true, 1},
        {"desert, seen", 3, 999, 1, 1, 1, 1, false, 0},
        {"desert, in the air", 3, 999, 1, 1, 0, 0, false, 0},
        {"snow", 4, 999, 0, 0, 0, 1, true, 1},
        {"castle, seen", 5, 999, 0, 0, 1, 1, false, 0},
        {"lake", 6, 999, 0, 0, 0, 1, true, 1},
        {"sheep butlers", 7, 999, 0, 0, 0, 1, true, 1},
        {"sheep butlers, seen", 7, 999, 0, 0, 1, 1, false, 0},
        {"type 8", 8, 5, 0, 0, 0, 1, false, 0},
        {"type 9", 9, 5, 0, 0, 0, 1, false, 0},
        {"moon", 10, 999, 1, 1, 0, 1, true, 1},
        {"type 11", 11, 5, 0, 0, 0, 1, false, 0},
        {"meeting in the air", 1, 999, 0, 0, 0, 0, false, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every global the start rule reads is reset, so no case inherits the one before.
        objectManager.DeleteAll();
        stagePlay = cStagePlay{};
        gameData = cGameData{};
        talkSystem = cTalkSystem{};
        player.lives = c.lives;
        player.onGround = c.onGround;
        gameData.checkpoint.set = c.checkpoint;
        gameData.stageCleared[1] = c.cleared11;
        if (c.type >= 3 && c.type <= 7) gameData.eventSeen[c.type - 2] = c.seen;
        TalkEvent* e = MakeEvent(c.type);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->dir, c.type);
        // Act alone decides the start: param3 goes to 1 and talkMode to 1, or both stay 0.
        e->Act();
        EXPECT_EQ(e->param3, c.starts ? 1 : 0);
        EXPECT_EQ(stagePlay.talkMode, c.starts ? 1 : 0) << "the talk begins";
        EXPECT_EQ(stagePlay.eventLock, c.lock);
        // An event that did not start stays inert when drawn.
        if (!c.starts) {
            // One draw of an unstarted event must neither begin a talk nor remove it.
            e->DrawSprite();
            EXPECT_EQ(stagePlay.talkMode, 0);
            EXPECT_EQ(e->remove, 0);
        }
    }
}

struct WalkCase {
    const char* what;
    float playerX;
    float playerY;
    // The numbers fit a step of 3 per frame: from -500 to -200 is 300, 100 frames; from 401 to 200
    // is 201, 67 frames.
    int frames;  // walk-up frames until the talk
    float endX;
};

TEST_F(TalkEvents, MeetingWalksTheHeroineUpFromEitherSide) {
    // Relative to the event's centre.
    const WalkCase cases[] = {
        {"from the left", -500.0f, 0.0f, 100, -200.0f},
        {"from the left, not a whole step short", -202.0f, 0.0f, 1, -199.0f},
        {"from the right", 401.0f, 0.0f, 67, 200.0f},
        {"already near", -150.0f, 0.0f, 1, -147.0f},
        {"level with it, far below", 0.0f, 400.0f, 1, 0.0f},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        objectManager.DeleteAll();
        stagePlay = cStagePlay{};
        player = cPlayer{};
        player.onGround = 1;
        TalkEvent* e = MakeEvent(TalkEvent::kMeetAsuka);
        // x and lastX start equal, and the last check expects them equal again after the walk.
        player.x = player.lastX = e->x + c.playerX;
        player.y = player.lastY = e->y + c.playerY;
        e->Act();
        ASSERT_EQ(e->param3, TalkEvent::kStarted);
        // Act has already turned her right and set the figure at the event's x, 8 below its y,
        // before any walk frame.
        EXPECT_EQ(player.anim, cPlayer::kPoseStandRight);
        EXPECT_EQ(e->npcX, e->x);
        EXPECT_EQ(e->npcY, e->y + 8.0f);
        int frames = 0;
        // Capped at 1000 frames so a walk that never reaches the talk fails instead of looping.
        while (e->param3 == TalkEvent::kStarted && frames < 1000) {
            e->DrawSprite();
            ++frames;
            // The pose is only checked while still walking, since the frame that starts the talk
            // may change it.
            if (e->param3 == TalkEvent::kStarted) {
                EXPECT_EQ(player.anim, c.playerX < 0.0f ? cPlayer::kPoseRunRight : cPlayer::kPoseRunLeft);
            }
        }
        EXPECT_EQ(e->param3, TalkEvent::kTalking);
        EXPECT_EQ(frames, c.frames);
        // Compared as floats because the position is built up step by step.
        EXPECT_FLOAT_EQ(player.lastX, e->x + c.endX);
        EXPECT_EQ(player.x, player.lastX);
        EXPECT_EQ(stagePlay.eventLock, 1);
    }
}

TEST_F(TalkEvents, MeetingEndsWithItsMidBossAndTheFigureLeaving) {
    struct MeetingCase {
        int32_t type;
        int32_t midBoss;
        float bossDy;
        float figureDy;  // per frame while leaving
    };
    for (const MeetingCase c : {MeetingCase{1, 250, -200.0f, -4.0f}, MeetingCase{2, 251, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.type);
        objectManager.DeleteAll();
        stagePlay = cStagePlay{};
        talkSystem = cTalkSystem{};
        eventImages = cEventImages{};
        player = cPlayer{};
        player.onGround = 1;
        TalkEvent* e = MakeEvent(c.type);
        player.x = player.lastX = e->x - 100.0f;
        player.y = player.lastY = e->y;
        e->Act();
        // Cleared so the quads counted below are this one frame's.
        Drawn().clear();
        // Read before the draw because the figure's screen x is the event's x less this camera x
        // less a half width of 16 or 20.
        const float cameraX = gameCamera.x;
        // 100 to the left is within one step of where the walk ends, so one draw reaches kTalking.
        e->DrawSprite();  // the walk-up ends at once
        ASSERT_EQ(e->param3, TalkEvent::kTalking);
        ASSERT_EQ(Quads(TalkEvent::kFigureSheet).size(), 1u) << "the standing figure";
        const StageQuad standing = Quads(TalkEvent::kFigureSheet)[0];
        EXPECT_EQ(standing.src.y, c.type == 1 ? 276.0f : 194.0f);
        EXPECT_EQ(standing.dst.x, e->x - cameraX - (c.type == 1 ? 16.0f : 20.0f));

        RunTalk(*e);
        ASSERT_EQ(e->param3, TalkEvent::kAfter);
        EXPECT_EQ(talkSystem.finished, 1);
        // The lock and talk mode drop on the very frame the talk ends, not a frame later.
        EXPECT_EQ(stagePlay.eventLock, 0) << "on the frame the talk ends";
        EXPECT_EQ(stagePlay.talkMode, 0);
        EXPECT_EQ(e->frame, 0);
        ASSERT_EQ(CountKind(c.midBoss), 1);
        const cEnemyObjectBase* boss = objectManager.objects.back();
        // The mid-boss appears 150 to the right of the event and moves left, at 2 for the first
        // meeting and 8 for the second.
        EXPECT_EQ(boss->x, e->x + 150.0f);
        EXPECT_FLOAT_EQ(boss->vx, c.type == 1 ? -2.0f : -8.0f);

        const float npcY = e->npcY;
        Drawn().clear();
        e->DrawSprite();
        // Two draws after the talk: frame counts to 2, and the figure moves figureDy each, so -8
        // in all for type 1 and 0 for type 2.
        e->DrawSprite();
        EXPECT_EQ(e->frame, 2);
        EXPECT_EQ(e->pose, TalkEvent::kPoseLeaving);
        EXPECT_EQ(e->npcX, e->x + 12.0f);
        EXPECT_EQ(e->npcY, npcY + 2.0f * c.figureDy);
        EXPECT_EQ(Quads(TalkEvent::kFigureSheet).back().src.y, c.type == 1 ? 202.0f : 128.0f);
        // Unlike the monologues, a meeting is not removed after its talk.
        EXPECT_EQ(e->remove, 0) << "the meeting stays for good";
    }
}

TEST_F(TalkEvents, MonologueSetsItsSeenFlagWhenItsTalkEnds) {
    for (int32_t type = 3; type <= 7; ++type) {
        SCOPED_TRACE(type);
        objectManager.DeleteAll();
        stagePlay = cStagePlay{};
        gameData = cGameData{};
        talkSystem = cTalkSystem{};
        player.onGround = 1;
        TalkEvent* e = MakeEvent(type);
        e->Act();
        ASSERT_EQ(e->param3, 1);
        pressedButtons = 0;
        heldButtons = kButtonChangeF;
        int frames = 0;
        while (e->remove == 0 && frames < 600) {
            // Checked before each draw, so the flag being set at any point while the talk still
            // runs fails.
            EXPECT_EQ(gameData.eventSeen[type - 2], 0) << "only once the talk has ended";
            e->DrawSprite();
            ++frames;
        }
        heldButtons = 0;
        EXPECT_EQ(e->remove, 1);
        EXPECT_EQ(gameData.eventSeen[type - 2], 1);
        EXPECT_EQ(stagePlay.eventLock, 0);
        EXPECT_EQ(stagePlay.talkMode, 0);
        // A second event of the type no longer starts.
        TalkEvent* again = MakeEvent(type);
        again->Act();
        EXPECT_EQ(again->param3, 0);
    }
}

TEST_F(TalkEvents, MoonArrivalClearsTheStageAndOpensWorldSeven) {
    testsupport::TempDir dir;
    // The save folder and save00.dat go under this temporary directory rather than the user's data
    // folder.
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    CreateSaveFolders();
    areaInfo.world = 1;
    areaInfo.stage = 3;
    stagePlay.secretExit = 1;
    player.onGround = 1;
    player.lives = 999;
    TalkEvent* e = MakeEvent(TalkEvent::kMoon);
    e->Act();
    ASSERT_EQ(e->param3, 1);
    RunTalk(*e);
    EXPECT_EQ(e->remove, 1);
    // For world 1 stage 3 the entry marked cleared is index 3.
    EXPECT_EQ(gameData.stageCleared[3], 1);
    EXPECT_EQ(stagePlay.eventLock, 0);
    EXPECT_EQ(stagePlay.secretExit, 0);
    EXPECT_EQ(stagePlay.toWorldMap, 1);
    // The stage leaves by wipe mode 4 starting from counter 0, with the map cursor on column 0,
    // row 0, at pixel 100, 76.
    EXPECT_EQ(wipeMode, 4);
    EXPECT_EQ(wipeCounter, 0);
    EXPECT_EQ(worldMap.currentWorld, 7);
    EXPECT_EQ(areaInfo.world, 7);
    EXPECT_EQ(worldMap.cursorColumn, 0);
    EXPECT_EQ(worldMap.cursorRow, 0);
    EXPECT_EQ(worldMap.cursorX, 100);
    EXPECT_EQ(worldMap.cursorY, 76);
    // The slot is saved before the wipe has run.
    std::ifstream save(GetSaveFolder() + "save00.dat");
    ASSERT_TRUE(save);
    std::string first;
    std::getline(save, first);
    EXPECT_EQ(first.substr(0, 1), "7");
    unsetenv("XDG_DATA_HOME");
}

TEST_F(TalkEvents, MoonArrivalOutsideTheStageRangeMarksNothing) {
    testsupport::TempDir dir;
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    CreateSaveFolders();
    // World 11 lies outside the stages the table holds, so every entry must stay 0 though the talk
    // still runs and the event is removed.
    areaInfo.world = 11;
    areaInfo.stage = 3;
    player.onGround = 1;
    TalkEvent* e = MakeEvent(TalkEvent::kMoon);
    e->Act();
    RunTalk(*e);
    EXPECT_EQ(e->remove, 1);
    for (int32_t i = 0; i < cGameData::kStageEntries; ++i) ASSERT_EQ(gameData.stageCleared[i], 0) << i;
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
