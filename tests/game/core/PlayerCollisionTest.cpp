// The heroine against the map chips, the stage objects and the stage's bounds, through scripted frames
// on small maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

constexpr float kCollisionEps = 1e-3f;

// A stage object with only the flags the tests give it; it stays where it is put.
cEnemyObjectBase* MakeObject(float x, float y, int halfWidth, int halfHeight) {
    auto* o = new cEnemyObjectBase;
    o->halfWidth = halfWidth;
    o->halfHeight = halfHeight;
    o->hitRadius = std::max(halfWidth, halfHeight);
    o->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return o;
}

// A solid block 80 wide and 40 high.
cEnemyObjectBase* MakeSolid(float x, float y) {
    cEnemyObjectBase* o = MakeObject(x, y, 40, 20);
    o->solid = 1;
    return o;
}

TEST(PlayerCollision, StopsAtAWall) {
    struct Case {
        uint16_t direction;
        std::vector<std::string> map;  // the wall is two cells high, its cells span x 280..320
        float stopX;                   // the wall's face less her half width
        bool right;
    };
    const Case cases[] = {{kButtonRight,
                           {"..............", "........#.....", "..P.....#.....", "##############"},
                           268.0f,
                           true},
                          {kButtonLeft,
                           {"..............", "........#.....", "........#...P.", "##############"},
                           332.0f,
                           false}};
    for (const Case& c : cases) {
        StageHarness h;
        h.Load(c.map);
        h.Run(20);
        ASSERT_TRUE(player.onGround);
        bool stopped = false;
        for (int i = 0; i < 80; ++i) {
            h.Frame(c.direction);
            if (player.blockedX) {
                stopped = true;
                EXPECT_FLOAT_EQ(player.x, c.stopX);
                EXPECT_EQ(player.vx, 0.0f);
                EXPECT_EQ(player.blockedRight, c.right ? 1 : 0);
                EXPECT_EQ(player.blockedLeft, c.right ? 0 : 1);
            }
            // Never inside the wall.
            ASSERT_TRUE(c.right ? player.x <= c.stopX + kCollisionEps : player.x >= c.stopX - kCollisionEps) << player.x;
        }
        EXPECT_TRUE(stopped);
        EXPECT_FLOAT_EQ(player.x, c.stopX);
    }
}

// A hill of slope chips, 45 degrees each way, with a plateau two cells wide at its top.
const std::vector<std::string> kHill = {
    "..................",   //
    "..................",   //
    "..................",   //
    "......../##\\......",  // plateau top at y 80 over x 340..400
    "......./####\\.....",  //
    "....../######\\....",  //
    "##################",   // floor top at y 200
};

TEST(PlayerCollision, WalksOverAHillOfSlopesBothWays) {
    struct Case {
        uint16_t direction;
        int startColumn;
        float endPastX;  // she has crossed the hill once beyond this
    };
    const Case cases[] = {{kButtonRight, 2, 620.0f}, {kButtonLeft, 15, 100.0f}};
    for (const Case& c : cases) {
        StageHarness h;
        h.Load(kHill);
        h.Place(static_cast<int32_t>(StageHarness::CellX(c.startColumn)), 170);
        h.Run(5);
        ASSERT_TRUE(player.onGround);
        const bool right = c.direction == kButtonRight;
        float highest = 1000.0f;
        float climbSpeed = 0.0f;
        bool climbed = false;
        bool descended = false;
        for (int i = 0; i < 400; ++i) {
            h.Frame(c.direction | kButtonDash);
            highest = std::min(highest, player.y);
            // Uphill is the slope rising the way she walks.
            if (right ? player.onSlopeUpRight : player.onSlopeUpLeft) {
                climbed = true;
                // Half way up, the walk has settled.
                if (climbSpeed == 0.0f && player.y < 110.0f) climbSpeed = std::fabs(player.vx);
            }
            if (right ? player.onSlopeUpLeft : player.onSlopeUpRight) descended = true;
            ASSERT_LE(player.y, 170.0f + kCollisionEps) << "below the floor at x " << player.x;
            if (right ? player.x > c.endPastX : player.x < c.endPastX) break;
        }
        EXPECT_TRUE(climbed);
        EXPECT_TRUE(descended);
        EXPECT_FLOAT_EQ(highest, 50.0f);  // standing on the plateau
        // Uphill the walk is held under 0.6 of the level limit: 2.1.
        EXPECT_LE(climbSpeed, 2.1f + kCollisionEps);
        EXPECT_GE(climbSpeed, 1.8f - kCollisionEps);
        EXPECT_TRUE(right ? player.x > c.endPastX : player.x < c.endPastX);
        h.Run(10);
        EXPECT_TRUE(player.onGround);
        EXPECT_FLOAT_EQ(player.y, 170.0f);
    }
}

TEST(PlayerCollision, CrouchingOnASlopeSlidesDownhill) {
    StageHarness h;
    h.Load(kHill);
    h.Place(215, 130);  // over the lowest slope cell (x 200..240)
    h.Run(15);
    ASSERT_TRUE(player.onSlopeUpRight);
    const float x0 = player.x;
    const float y0 = player.y;
    h.Run(10, kButtonDown);
    EXPECT_EQ(player.anim, cPlayer::kPoseCrouchRight);
    EXPECT_LT(player.x, x0);  // the slope rises to the right: downhill is to the left
    EXPECT_GT(player.y, y0);
}

TEST(PlayerCollision, CrouchingOnEitherSlopeGainsWalkAccelDownhillEveryFrame) {
    struct Case {
        const char* slope;
        int32_t x;          // over the lowest cell of that side of the hill
        bool risesToRight;  // "/": downhill is to the left
        float vx;           // the speed after every crouching frame
    };
    const Case cases[] = {{"rising to the right", 215, true, -0.3f}, {"rising to the left", 505, false, 0.3f}};
    for (const Case& c : cases) {
        StageHarness h;
        h.Load(kHill);
        h.Place(c.x, 130);
        h.Run(15);
        ASSERT_TRUE(c.risesToRight ? player.onSlopeUpRight : player.onSlopeUpLeft) << c.slope;
        ASSERT_EQ(player.vx, 0.0f) << c.slope;
        // DOWN pressed: it counts as held only from the next frame on.
        h.Frame(kButtonDown);
        ASSERT_EQ(player.vx, 0.0f) << c.slope;
        // Each frame the crouch's decay takes the speed back to 0 and the slope pulls it by walkAccel
        // (0.3) downhill again: a steady slide, not a growing one and never uphill.
        for (int frame = 1; frame <= 8; ++frame) {
            const float x0 = player.x;
            h.Frame(kButtonDown);
            EXPECT_EQ(player.anim, cPlayer::kPoseCrouchRight) << c.slope;
            EXPECT_FLOAT_EQ(player.vx, c.vx) << c.slope << " frame " << frame;
            EXPECT_NEAR(player.x - x0, c.vx, 1e-4f) << c.slope << " frame " << frame;
        }
    }
}

TEST(PlayerCollision, PlatformIsPassedFromBelowAndStoodOnFromAbove) {
    StageHarness h;
    h.Load(
        {"..........", "..........", "..........", "..=====...", "..........", "...P......", "##########"});
    h.Run(20);
    ASSERT_FLOAT_EQ(player.y, 170.0f);
    // A held jump rises 184.4 pixels, through the platform (top 80, bottom 120) from below.
    float highest = 1000.0f;
    for (int i = 0; i < 40; ++i) {
        h.Frame(kButtonJump);
        highest = std::min(highest, player.y);
        if (player.vy < 0.0f) {
            ASSERT_FALSE(player.onGround) << "stopped under the platform";
        }
    }
    EXPECT_NEAR(highest, 170.0f - 184.4f, 0.01f);
    h.Run(40);
    EXPECT_TRUE(player.onGround);
    EXPECT_FLOAT_EQ(player.y, 50.0f);  // on the platform's top
    // She walks along it and drops off its end back to the floor.
    h.Run(60, kButtonRight);
    h.Run(30);
    EXPECT_FLOAT_EQ(player.y, 170.0f);
}

TEST(PlayerCollision, FallingOutOfTheStageIsFatalWhateverTheLife) {
    for (int life : {1, 3}) {
        StageHarness h;
        // Six rows (map height 240) and no floor: she dies once her box bottom reaches 440.
        h.Load({"......", "..P...", "......", "......", "......", "......"});
        player.life = life;
        h.Run(55);
        EXPECT_EQ(player.life, life);
        EXPECT_FALSE(player.hurt);
        EXPECT_NEAR(player.hitBottom, 432.8f, kCollisionEps);
        h.Frame();
        EXPECT_EQ(player.life, life - cPlayer::kFatalDamage);
        EXPECT_TRUE(player.hurt);
    }
}

TEST(PlayerCollision, StaysInsideTheMapSides) {
    StageHarness h;
    h.Load({"..........", "..P.......", "##########"});
    h.Run(40, kButtonLeft);
    EXPECT_FLOAT_EQ(player.x, -18.0f);  // her left edge held at -30
    EXPECT_TRUE(player.blockedX);
    h.Run(200, kButtonRight);
    EXPECT_FLOAT_EQ(player.x, 400.0f - 12.0f - 40.0f);
    EXPECT_TRUE(player.blockedX);
}

TEST(PlayerCollision, SolidObjectIsStoodOnBumpedAndPushesAside) {
    // A block 80 wide and 40 high, its box 280..360 x 80..120, over a floor at 200.
    const std::vector<std::string> map = {"............", "............", "............", "............",
                                          "............", "............", "############"};
    {
        StageHarness h;
        h.Load(map);
        h.AddObject(MakeSolid(320.0f, 100.0f));
        h.Place(320, 0);
        h.Run(20);
        EXPECT_TRUE(player.onGround);
        EXPECT_FLOAT_EQ(player.y, 80.0f - 30.0f);
    }
    {
        StageHarness h;
        h.Load(map);
        h.AddObject(MakeSolid(320.0f, 100.0f));
        h.Place(320, 170);
        h.Run(5);
        float bumpY = 0.0f;
        for (int i = 0; i < 10 && bumpY == 0.0f; ++i) {
            h.Frame(kButtonJump);
            if (player.vy == 0.0f && player.inAir) bumpY = player.y;
        }
        // The head met the block's bottom (120): centre = 30 + 120 + 3, plus 1.
        EXPECT_FLOAT_EQ(bumpY, 154.0f);
        EXPECT_GT(player.jumpCount, player.jumpLimit);  // the jump cannot be extended any more
    }
    {
        StageHarness h;
        h.Load(map);
        h.AddObject(MakeSolid(320.0f, 180.0f));  // a block standing on the floor
        h.Place(200, 170);
        h.Run(5);
        bool pushed = false;
        for (int i = 0; i < 40; ++i) {
            h.Frame(kButtonRight);
            if (player.blockedRight) {
                pushed = true;
                EXPECT_FLOAT_EQ(player.x, 280.0f - 12.0f);
                EXPECT_EQ(player.vx, 0.0f);
            }
        }
        EXPECT_TRUE(pushed);
    }
}

TEST(PlayerCollision, StandingUpUnderALowCeilingWedgesHerBackOut) {
    StageHarness h;
    // The ceiling (y 80..120) leaves a gap 40 high above the floor (top 160).
    h.Load({"..................", "..................", "..................", "........########..",
            "..................", "##################"});
    h.Place(460, 130);
    player.anim = cPlayer::kPoseCrouchRight;
    h.Run(10, kButtonDown);
    ASSERT_EQ(player.anim, cPlayer::kPoseCrouchRight);
    ASSERT_FALSE(player.wedged);
    const float x0 = player.x;
    h.Frame(0);  // DOWN released
    h.Frame(0);  // DOWN up: she stands into the ceiling
    EXPECT_TRUE(player.wedged);
    EXPECT_FLOAT_EQ(player.x, x0 - 4.0f);
    int frames = 0;
    while (player.wedged && frames < 100) {
        const float before = player.x;
        h.Frame(0);
        ++frames;
        // 4 pixels a frame; under the first ceiling cell its open side pushes her out at once.
        if (before >= 300.0f) {
            EXPECT_FLOAT_EQ(player.x, before - 4.0f);
        }
    }
    EXPECT_GT(frames, 30);
    EXPECT_FALSE(player.wedged);
    EXPECT_LE(player.x, 280.0f - 12.0f);  // out from under the first ceiling cell
    h.Run(5);
    EXPECT_FALSE(player.wedged);
    EXPECT_FLOAT_EQ(player.y, 130.0f);
}

TEST(PlayerCollision, BallBouncesOffFloors) {
    StageHarness h;
    h.Load({"..........", "....P.....", "..........", "..........", "..........", "##########"});
    player.magic = cPlayer::kMagicRolling;
    // The same fall as the normal body: 9.0 a frame when it meets the floor (top 160) on frame 25.
    h.Run(24);
    ASSERT_NEAR(player.vy, 9.0f, kCollisionEps);
    h.Frame();
    EXPECT_FLOAT_EQ(player.y, 130.0f);
    EXPECT_NEAR(player.vy, -7.2f, kCollisionEps);  // 80 percent back up
    // Each bounce lower than the one before, until it rests.
    float lastPeak = 0.0f;
    int bounces = 0;
    float prevVy = player.vy;
    for (int i = 0; i < 300 && !player.onGround; ++i) {
        h.Frame();
        if (prevVy > 1.0f && player.vy < 0.0f) {
            ++bounces;
            EXPECT_NEAR(player.vy, -0.8f * std::min(prevVy + 0.5f, 9.0f), 0.01f);
            if (lastPeak != 0.0f) {
                EXPECT_LT(-player.vy, lastPeak);
            }
            lastPeak = -player.vy;
        }
        prevVy = player.vy;
    }
    EXPECT_GT(bounces, 1);
    EXPECT_TRUE(player.onGround);
}

TEST(PlayerCollision, BallTurnsBackAtWalls) {
    StageHarness h;
    h.Load({"..........", "..........", "....P...#.", "##########"});
    player.magic = cPlayer::kMagicRolling;
    h.Run(10);
    bool reversed = false;
    for (int i = 0; i < 200 && !reversed; ++i) {
        h.Frame(kButtonRight);
        reversed = player.vx < 0.0f;
    }
    EXPECT_TRUE(reversed);
    EXPECT_LT(player.x, 280.0f);
}

TEST(PlayerCollision, SmallFormBouncesWithoutStomping) {
    struct Case {
        int32_t magic;
        uint8_t stomped;
    };
    const Case cases[] = {{0, 1}, {cPlayer::kMagicSmall, 0}};
    for (const Case& c : cases) {
        StageHarness h;
        h.Load({"..........", "..........", "..........", "..........", "..........", "##########"});
        cEnemyObjectBase* enemy = MakeObject(180.0f, 140.0f, 20, 20);
        enemy->bounceTop = 1;
        enemy->stompable = 1;
        h.AddObject(enemy);
        player.magic = c.magic;
        h.Place(180, 0);
        bool bounced = false;
        for (int i = 0; i < 40 && !bounced; ++i) {
            h.Frame();
            bounced = player.vy == -6.0f;
        }
        EXPECT_TRUE(bounced) << "magic " << c.magic;
        EXPECT_EQ(enemy->stomped, c.stomped) << "magic " << c.magic;
    }
}

TEST(PlayerCollision, HarmfulObjectsHurtByBoxOrByCircle) {
    struct Case {
        int32_t magic;
        bool fixedBox;
        float objectX;  // she stands at x 180; the object is 20 x 20 around (objectX, 160)
        bool hurts;
    };
    const Case cases[] = {
        {0, true, 200.0f, true},                      // the boxes overlap
        {0, false, 200.0f, false},                    // centres 20 and 10 apart: beyond 9 + 10
        {0, false, 185.0f, true},                     // within 9 + 10
        {cPlayer::kMagicSmall, true, 200.0f, false},  // the small form tests a fixed box by the circle too
    };
    for (const Case& c : cases) {
        StageHarness h;
        h.Load({"..........", "..........", "..........", "..........", "..........", "##########"});
        h.Place(180, 130);
        player.magic = c.magic;
        h.Run(10);
        cEnemyObjectBase* hazard = MakeObject(c.objectX, 140.0f, 10, 10);
        hazard->harmful = 1;
        hazard->fixedBox = c.fixedBox;
        hazard->hitRadius = 10;
        h.AddObject(hazard);
        h.Frame();
        EXPECT_EQ(player.hurt != 0, c.hurts)
            << "magic " << c.magic << " box " << c.fixedBox << " x " << c.objectX;
    }
}

TEST(PlayerCollision, ClimbsAndJumpsOffALadder) {
    StageHarness h;
    h.Load(
        {"..........", "..........", "..........", "..........", "..........", "..........", "##########"});
    cEnemyObjectBase* ladder = MakeObject(180.0f, 190.0f, 20, 60);  // placed 40 higher: centre 150
    ladder->climbable = 1;
    ladder->hitRadius = 20;
    h.AddObject(ladder);
    h.Place(180, 170);
    h.Run(5);
    h.Frame(kButtonUp);
    h.Frame(kButtonUp);  // held: she takes the ladder
    EXPECT_TRUE(player.onLadder);
    const float y0 = player.y;
    h.Run(5, kButtonUp);
    EXPECT_FLOAT_EQ(player.y, y0 - 10.0f);  // 2 pixels a frame
    EXPECT_EQ(player.anim, cPlayer::kPoseClimbUp);
    h.Frame(0);
    EXPECT_EQ(player.anim, cPlayer::kPoseOnLadder);
    const float y1 = player.y;
    h.Frame(kButtonJump);
    EXPECT_FALSE(player.onLadder);
    EXPECT_NEAR(player.y, y1 - 5.5f, kCollisionEps);  // -6.0 and a frame of gravity
}

}  // namespace

namespace {

// Auto-scroll to the right at 2 pixels a frame (from the 20th frame on). The view's left edge pushes
// her along; against a wall it cannot, and once the scroll has run 30 frames, falling 15 pixels
// behind the view's edge is fatal, except where the stage lets the view run ahead.
TEST(PlayerCollision, AutoScrollPushesHerAlongAndSqueezesHerAgainstAWall) {
    const std::vector<std::string> open = {
        "........................................", "........................................",
        "........................................", "........................................",
        "........................................", "........................................",
        "........................................", "........................................",
        "........................................", "........................................",
        "........................................", "........................................",
        "........................................", ".....P..................................",
        "########################################"};
    {
        StageHarness h;
        h.Load(open);
        h.AutoScroll(0, 2.0f);
        h.Run(200);
        EXPECT_EQ(stagePlay.miss, 0);
        EXPECT_GT(player.x, 180.0f);
        EXPECT_LE(player.hitLeft, gameCamera.x + 4.0f + kCollisionEps);  // held at the view's edge
        EXPECT_GE(player.x, gameCamera.x);
    }
    struct Case {
        int32_t world, stage, area;
        bool squeezed;
    };
    const Case cases[] = {{1, 1, 1, true}, {7, 8, 7, false}, {9, 1, 1, false}, {7, 8, 6, true}};
    for (const Case& c : cases) {
        StageHarness h;
        std::vector<std::string> walled = open;
        walled[13][12] = '#';  // a wall cell at x 440..480, in her way
        h.Load(walled);
        areaInfo.world = c.world;
        areaInfo.stage = c.stage;
        areaInfo.area = c.area;
        h.AutoScroll(0, 2.0f);
        int missFrame = 0;
        for (int frame = 1; frame <= 400 && missFrame == 0; ++frame) {
            h.Frame();
            if (stagePlay.miss) missFrame = frame;
        }
        SCOPED_TRACE(std::to_string(c.world) + "-" + std::to_string(c.stage) + "-" + std::to_string(c.area));
        EXPECT_EQ(missFrame != 0, c.squeezed);
        if (c.squeezed) {
            EXPECT_EQ(player.life, 1 - cPlayer::kFatalDamage);
            // Held at the wall (its face at 440) until the view's edge was 15 past her.
            EXPECT_GE(gameCamera.x, 440.0f - 12.0f + 15.0f);
            EXPECT_LT(missFrame, 300);
        }
    }
}

}  // namespace
