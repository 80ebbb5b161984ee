// The game camera: follow-mode limits and look-ahead, auto-scroll with its start delay, freezes and
// clamps, and the shake over both.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/GameRandom.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

class GameCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameCamera = cGameCamera{};
        player = cPlayer{};
        stagePlay = cStagePlay{};
        mapBase.width = 2400;
        mapBase.height = 1200;
        GameRandom::Seed(1);
    }
    void Place(float x, float y, float vx = 0.0f) {
        player.lastX = x;
        player.lastY = y;
        player.vx = vx;
    }
};

TEST_F(GameCameraTest, FollowHorizontally) {
    struct Case {
        float px, lookAhead, vx;
        float x, lookAheadAfter;
    };
    // Map 2400 wide: the middle band is 360 .. 1960.
    const Case cases[] = {
        {200, 0, 0, -40, 0},       // near the start: the left edge
        {200, -10, 0, -40, -8},    // and the lead drifts back toward 0
        {360, 0, 0, -40, 0},       // both rules meet at 360
        {1000, 0, 0, 600, 0},      // middle: player - 400
        {1000, 30, 1, 630, 31},    // running right raises the lead
        {1000, -30, 1, 570, -28},  // and faster while it is behind
        {1000, 100, 1, 700, 100},  // up to 100
        {1000, 30, -1, 630, 28},   // turning left: by 2 while ahead
        {1000, -30, -1, 570, -31}, {1000, -100, -1, 500, -100},
        {2000, 0, 0, 1560, 0},  // near the end: W - 840
        {2000, 10, 0, 1560, 8},    {2400, 0, 0, 1560, 0},
        {2500, 0, 0, 0, 0},  // beyond the map: no rule moves the camera
        {-5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        gameCamera = cGameCamera{};
        gameCamera.lookAhead = c.lookAhead;
        Place(c.px, 600, c.vx);
        gameCamera.Update();
        EXPECT_FLOAT_EQ(gameCamera.x, c.x) << c.px << " " << c.lookAhead << " " << c.vx;
        EXPECT_FLOAT_EQ(gameCamera.lookAhead, c.lookAheadAfter) << c.px << " " << c.lookAhead << " " << c.vx;
    }
}

TEST_F(GameCameraTest, FollowVertically) {
    const std::pair<float, float> cases[] = {
        {0, -40},   {260, -40}, {261, -39},
        {600, 300}, {859, 559}, {860, 560},   // H - 340 = 860: the middle rule, py - 300
        {861, 560}, {940, 560}, {1200, 560},  // the last rule wins from 861 on
        {1300, 0},                            // below the map: unchanged
    };
    for (const auto& [py, y] : cases) {
        gameCamera = cGameCamera{};
        Place(1000, py);
        gameCamera.Update();
        EXPECT_FLOAT_EQ(gameCamera.y, y) << py;
    }
}

TEST_F(GameCameraTest, AMapOfScreenWidthStaysAtItsLeftEdge) {
    mapBase.width = 800;
    for (float px : {100.0f, 360.0f, 361.0f, 700.0f, 800.0f}) {
        gameCamera.x = 123.0f;
        Place(px, 600);
        gameCamera.Update();
        EXPECT_FLOAT_EQ(gameCamera.x, -40.0f) << px;
    }
}

TEST_F(GameCameraTest, LookAheadRampsToOneHundredAndTurnsBackByTwo) {
    Place(1000, 600, 2.0f);
    for (int i = 0; i < 150; ++i) gameCamera.Update();
    EXPECT_FLOAT_EQ(gameCamera.lookAhead, 100.0f);
    EXPECT_FLOAT_EQ(gameCamera.x, 700.0f);
    player.vx = -2.0f;
    for (int i = 0; i < 10; ++i) gameCamera.Update();
    EXPECT_FLOAT_EQ(gameCamera.lookAhead, 80.0f);
}

TEST_F(GameCameraTest, AutoScrollWaitsNineteenFramesThenMovesToTheEnd) {
    gameCamera.mode = cGameCamera::kAutoScroll;
    gameCamera.scrollSpeed = 2.0f;
    gameCamera.scrollAngle = 0;
    gameCamera.x = -500.0f;  // clamped on the first frame
    gameCamera.y = 5000.0f;
    for (int i = 0; i < 19; ++i) gameCamera.Update();
    EXPECT_FLOAT_EQ(gameCamera.x, -40.0f);
    EXPECT_FLOAT_EQ(gameCamera.y, 720.0f);  // H - 480
    gameCamera.Update();
    EXPECT_FLOAT_EQ(gameCamera.x, -38.0f);
    for (int i = 0; i < 2000; ++i) gameCamera.Update();
    EXPECT_FLOAT_EQ(gameCamera.x, 1720.0f);  // W - 680
    EXPECT_EQ(gameCamera.scrollTimer, 2020);
}

TEST_F(GameCameraTest, AutoScrollUpwardsStopsAtTheTop) {
    gameCamera.mode = cGameCamera::kAutoScroll;
    gameCamera.scrollSpeed = 1.0f;
    gameCamera.scrollAngle = 49152;  // up
    gameCamera.x = 100.0f;
    gameCamera.y = 700.0f;
    for (int i = 0; i < 20; ++i) gameCamera.Update();
    EXPECT_NEAR(gameCamera.y, 699.0f, 1e-3);
    EXPECT_NEAR(gameCamera.x, 100.0f, 1e-3);
    for (int i = 0; i < 1000; ++i) gameCamera.Update();
    EXPECT_FLOAT_EQ(gameCamera.y, 0.0f);
}

TEST_F(GameCameraTest, PauseEventLockAndStopFreezeTheScroll) {
    for (int which = 0; which < 3; ++which) {
        gameCamera = cGameCamera{};
        stagePlay = cStagePlay{};
        gameCamera.mode = cGameCamera::kAutoScroll;
        gameCamera.scrollSpeed = 2.0f;
        gameCamera.scrollTimer = 100;
        gameCamera.x = 300.0f;
        if (which == 0) stagePlay.pauseOpen = 1;
        if (which == 1) stagePlay.eventLock = 1;
        if (which == 2) gameCamera.stopped = 1;
        gameCamera.Update();
        EXPECT_FLOAT_EQ(gameCamera.x, 300.0f) << which;
        EXPECT_EQ(gameCamera.scrollTimer, 101) << which;
    }
}

TEST_F(GameCameraTest, AnAutoScrollShakeEndsWhereTheScrollAloneWouldBe) {
    cGameCamera reference;
    reference.mode = gameCamera.mode = cGameCamera::kAutoScroll;
    reference.scrollSpeed = gameCamera.scrollSpeed = 2.0f;
    reference.scrollTimer = gameCamera.scrollTimer = 30;
    reference.x = gameCamera.x = 400.0f;
    reference.y = gameCamera.y = 300.0f;
    gameCamera.shakeAmount = 8.0f;
    gameCamera.shakeFrames = 10;
    stagePlay.pauseOpen = 1;  // a shake still plays during the pause
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        gameCamera.Update();
        cGameCamera saved = gameCamera;
        gameCamera = reference;
        gameCamera.Update();
        reference = gameCamera;
        gameCamera = saved;
        moved = moved || std::fabs(gameCamera.x - reference.x) > 1.0f ||
                std::fabs(gameCamera.y - reference.y) > 1.0f;
        if (i == 4) stagePlay.pauseOpen = 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(gameCamera.shakeFrames, 0);
    EXPECT_NEAR(gameCamera.x, reference.x, 1e-3);
    EXPECT_NEAR(gameCamera.y, reference.y, 1e-3);
}

TEST_F(GameCameraTest, AFollowShakeMovesByItsAmountAndDoesNotBuildUp) {
    Place(1000, 600);
    gameCamera.shakeAmount = 5.0f;
    gameCamera.shakeFrames = 3;
    for (int i = 0; i < 3; ++i) {
        gameCamera.Update();
        EXPECT_NEAR(std::hypot(gameCamera.x - 600.0f, gameCamera.y - 300.0f), 5.0f, 1e-3) << i;
    }
    gameCamera.Update();
    EXPECT_FLOAT_EQ(gameCamera.x, 600.0f);
    EXPECT_FLOAT_EQ(gameCamera.y, 300.0f);
}

}  // namespace

TEST_F(GameCameraTest, AnArrivalPutsTheScrollingViewOnHerOrKeepsTheCameraStart) {
    struct Case {
        const char* what;
        int32_t mode;
        bool startPlaced;
        float cornerX, cornerY;  // before: the last area's corner, or a camera start's
        float px, py;            // her arrival point
        float x, y;              // after
    };
    // Map 2400 x 1200: a scrolling view's corner stays within -40 .. 1720 and 0 .. 720.
    const Case cases[] = {
        {"scrolling, no start: on her as a map move", 1, false, 2000, -40, 1000, 600, 680, 360},
        {"near the bottom-left corner: clamped", 1, false, 2000, -40, 120, 1160, -40, 720},
        {"near the top-right corner: clamped", 1, false, -40, 700, 2380, 40, 1720, 0},
        {"a camera start is kept", 1, true, 400, 300, 1000, 600, 400, 300},
        {"a camera start is clamped as the first step would", 1, true, 2000, 900, 1000, 600, 1720, 720},
        {"a following camera is left to its own first step", 0, false, 2000, -40, 1000, 600, 2000, -40},
    };
    for (const Case& c : cases) {
        gameCamera = cGameCamera{};
        gameCamera.mode = c.mode;
        gameCamera.startPlaced = c.startPlaced ? 1 : 0;
        gameCamera.x = c.cornerX;
        gameCamera.y = c.cornerY;
        gameCamera.SettleOnArrival(c.px, c.py);
        EXPECT_FLOAT_EQ(gameCamera.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(gameCamera.y, c.y) << c.what;
        EXPECT_EQ(gameCamera.scrollTimer, 0) << c.what << ": the scroll still waits its frames";
    }
}
