// The heroine's movement through scripted frames on small maps: falls, running and walking speeds,
// jumps held for different lengths, ice, the damage freeze and the high-speed magic. Expected values
// come from her movement rules: gravity 0.5 a frame (0.2 while |vy| is at most 0.5) up to a fall of
// 9.0; running gains 0.3 a frame up to 2.8 and 0.4 beyond, up to 6.0; a jump starts at -6.0 and gains
// -1.5 a frame while JUMP is held, for up to 17 frames, never faster than -8.0 before gravity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

constexpr float kEps = 1e-3f;

// A flat floor (row 6, top at y 200) under a start cell, with room above for the highest jump.
const std::vector<std::string> kFlat = {
    "..............................",  //
    "..............................",  //
    "..............................",  //
    "..............................",  //
    "..............................",  //
    "..P...........................",  //
    "##############################",  //
};
constexpr float kFlatStandY = 170.0f;  // floor top 200 less the half height 30

// Loads the map and lets her fall onto the floor and settle.
void Settle(StageHarness& h, const std::vector<std::string>& map) {
    h.Load(map);
    h.Run(20);
    ASSERT_TRUE(player.onGround);
}

TEST(PlayerMovement, DropLandsOnTheFrameHerFeetPassTheFloorTop) {
    StageHarness h;
    // She starts with her centre at y 0; the floor top is at 160, so she lands once y passes 130.
    h.Load({"..........", "....P.....", "..........", "..........", "..........", "##########"});
    // Speeds 0.2, 0.4, 0.6, then 0.5 more a frame up to 9.0: y is 123.8 after frame 24.
    h.Run(24);
    EXPECT_NEAR(player.y, 123.8f, kEps);
    EXPECT_NEAR(player.vy, 9.0f, kEps);
    EXPECT_TRUE(player.inAir);
    EXPECT_EQ(player.anim, cPlayer::kPoseFallRight);
    h.Frame();
    EXPECT_FLOAT_EQ(player.y, 130.0f);
    EXPECT_FLOAT_EQ(player.lastY, 130.0f);
    EXPECT_EQ(player.vy, 0.0f);
    EXPECT_TRUE(player.onGround);
    EXPECT_FALSE(player.inAir);
    EXPECT_EQ(player.anim, cPlayer::kPoseStandRight);
    EXPECT_FLOAT_EQ(player.hitBottom, 160.0f);
    // Standing still she stays exactly there.
    h.Run(10);
    EXPECT_FLOAT_EQ(player.y, 130.0f);
    EXPECT_TRUE(player.onGround);
}

TEST(PlayerMovement, RunningReachesSixAfterEighteenHeldFrames) {
    StageHarness h;
    Settle(h, kFlat);
    // The first frame RIGHT is only pressed, not yet held: nothing moves.
    h.Frame(kButtonRight);
    EXPECT_EQ(player.vx, 0.0f);
    struct Step {
        int heldFrames;
        float vx;
    };
    const Step steps[] = {{1, 0.3f}, {10, 3.0f}, {11, 3.4f}, {17, 5.8f}, {18, 6.0f}, {40, 6.0f}};
    int held = 0;
    for (const Step& s : steps) {
        while (held < s.heldFrames) {
            h.Frame(kButtonRight);
            ++held;
            // Running along a row of chips never catches on the seams between them.
            ASSERT_FALSE(player.blockedX) << "frame " << held;
            ASSERT_TRUE(player.onGround) << "frame " << held;
        }
        EXPECT_NEAR(player.vx, s.vx, kEps) << "after " << s.heldFrames << " held frames";
    }
    EXPECT_EQ(player.anim, cPlayer::kPoseRunRight);
    EXPECT_FLOAT_EQ(player.y, kFlatStandY);
}

// Walking (DASH held) settles differently by side, as the game has always done: to the right the
// speed ends every frame at 3.3, to the left it swings between 3.6 and 3.3.
TEST(PlayerMovement, WalkingSpeedsDifferBySide) {
    StageHarness h;
    Settle(h, kFlat);
    h.Run(30, kButtonRight | kButtonDash);
    for (int i = 0; i < 6; ++i) {
        h.Frame(kButtonRight | kButtonDash);
        EXPECT_NEAR(player.vx, 3.3f, kEps);
        EXPECT_EQ(player.anim, cPlayer::kPoseWalkRight);
    }
    h.Run(40, kButtonDash);  // stand still again
    ASSERT_EQ(player.vx, 0.0f);
    h.Run(30, kButtonLeft | kButtonDash);
    std::vector<float> speeds;
    for (int i = 0; i < 6; ++i) {
        h.Frame(kButtonLeft | kButtonDash);
        speeds.push_back(player.vx);
    }
    for (size_t i = 1; i < speeds.size(); ++i) {
        EXPECT_NEAR(std::min(speeds[i], speeds[i - 1]), -3.6f, kEps);
        EXPECT_NEAR(std::max(speeds[i], speeds[i - 1]), -3.3f, kEps);
    }
    EXPECT_EQ(player.anim, cPlayer::kPoseWalkLeft);
}

TEST(PlayerMovement, JumpApexGrowsWithTheHold) {
    struct Case {
        int holdFrames;  // frames JUMP is down, the press included
        float apex;      // highest point above the standing centre
        int apexFrame;   // the frame (from the press) on which she is highest
    };
    // Released at once: -5.5, -5.0, ... -1.0, -0.3, -0.1 (the apex gravity near 0).
    // Held for 5: -5.5, -6.5, then -7.5 while the impulse is capped, then the same fall.
    // Held throughout: 16 frames at -7.5, the extension ending after 17 frames.
    const Case cases[] = {{1, 32.9f, 12}, {5, 86.9f, 20}, {60, 184.4f, 33}};
    for (const Case& c : cases) {
        StageHarness h;
        Settle(h, kFlat);
        float highest = 0.0f;
        int highestFrame = 0;
        for (int f = 1; f <= 60; ++f) {
            h.Frame(f <= c.holdFrames ? kButtonJump : 0);
            const float height = kFlatStandY - player.y;
            if (height > highest + kEps) {
                highest = height;
                highestFrame = f;
            }
        }
        EXPECT_NEAR(highest, c.apex, 0.01f) << "hold " << c.holdFrames;
        EXPECT_EQ(highestFrame, c.apexFrame) << "hold " << c.holdFrames;
        h.Run(40);
        // And back on the floor.
        EXPECT_TRUE(player.onGround);
        EXPECT_FLOAT_EQ(player.y, kFlatStandY);
    }
}

TEST(PlayerMovement, NoSecondJumpInTheAir) {
    StageHarness h;
    Settle(h, kFlat);
    h.Frame(kButtonJump);
    h.Run(5);  // released: falling back
    const float vyBefore = player.vy;
    h.Frame(kButtonJump);  // pressed again in the air
    EXPECT_NEAR(player.vy, vyBefore + 0.5f, kEps);
    EXPECT_TRUE(player.inAir);
}

TEST(PlayerMovement, WalkingOffALedgeLeavesNoJump) {
    StageHarness h;
    h.Load(
        {"..........", "..P.......", "###.......", "..........", "..........", "..........", "##########"});
    h.Run(20);
    ASSERT_TRUE(player.onGround);
    while (player.onGround && h.frames() < 100) h.Frame(kButtonRight);
    ASSERT_TRUE(player.inAir);
    EXPECT_EQ(player.jumpCount, 0);
    h.Frame(kButtonRight);
    const float vyBefore = player.vy;
    h.Frame(kButtonRight | kButtonJump);
    EXPECT_GT(player.vy, vyBefore);  // still falling faster: the press did nothing
}

TEST(PlayerMovement, IceKeepsHerSliding) {
    struct Case {
        char floor;
        float gain;  // speed gained per held running frame from rest
        float loss;  // speed lost per frame once both directions are up
    };
    const Case cases[] = {{StageHarness::kSolid, 0.3f, 0.3f}, {StageHarness::kIcy, 0.08f, 0.01f}};
    for (const Case& c : cases) {
        StageHarness h;
        std::vector<std::string> map = kFlat;
        map.back() = std::string(map.back().size(), c.floor);
        Settle(h, map);
        h.Frame(kButtonRight);  // pressed
        h.Run(3, kButtonRight);
        EXPECT_NEAR(player.vx, 3 * c.gain, kEps) << c.floor;
        h.Frame(0);  // RIGHT released: not yet idle, the speed holds
        EXPECT_NEAR(player.vx, 3 * c.gain, kEps) << c.floor;
        const float before = player.vx;
        h.Frame(0);
        EXPECT_NEAR(player.vx, c.loss >= before ? 0.0f : before - c.loss, kEps) << c.floor;
        EXPECT_EQ(player.onIce, c.floor == StageHarness::kIcy);
    }
    // On ice a run at full speed slides on for a long way.
    StageHarness h;
    std::vector<std::string> map = kFlat;
    map.back() = std::string(map.back().size(), StageHarness::kIcy);
    map[5] = "P.............................";
    Settle(h, map);
    h.Run(20, kButtonRight);
    h.Run(10, kButtonRight);
    const float fast = player.vx;
    ASSERT_GT(fast, 1.5f);
    const float x0 = player.x;
    h.Run(11);
    EXPECT_NEAR(player.vx, fast - 0.1f, kEps);  // released, then ten frames of 0.01
    EXPECT_GT(player.x - x0, 10 * (fast - 0.1f));
    EXPECT_EQ(player.anim, cPlayer::kPoseStandRight);  // the slide shows the standing pose
}

// After a hit she hangs still in the hurt pose whatever the input; at 70 frames left control returns.
TEST(PlayerMovement, HitFreezesHerForThirtyFrames) {
    StageHarness h;
    Settle(h, kFlat);
    player.hurt = 1;
    player.invincibleFrames = player.invincibleDuration;
    player.anim = cPlayer::kPoseHurtRight;
    const float x0 = player.x;
    const float y0 = player.y;
    h.Run(29, kButtonRight);
    EXPECT_EQ(player.x, x0);
    EXPECT_EQ(player.y, y0);
    EXPECT_EQ(player.anim, cPlayer::kPoseHurtRight);
    EXPECT_EQ(player.invincibleFrames, 71);
    h.Frame(kButtonRight);
    EXPECT_EQ(player.invincibleFrames, 70);
    EXPECT_GT(player.x, x0);
    EXPECT_NE(player.anim, cPlayer::kPoseHurtRight);
    h.Run(69, kButtonRight);
    EXPECT_TRUE(player.hurt);
    h.Frame(kButtonRight);
    EXPECT_FALSE(player.hurt);
    EXPECT_EQ(player.invincibleFrames, 0);
}

// While the high-speed cast runs the walk is doubled, and lopsided: right it stays near 3.5, left it
// reaches 7.0.
TEST(PlayerMovement, HighSpeedWalkIsLopsided) {
    struct Case {
        uint16_t direction;
        float fastest;  // largest speed towards the direction
        float slowest;  // and the speed it swings back to
    };
    const Case cases[] = {{kButtonRight, 3.6f, 3.0f}, {kButtonLeft, 7.2f, 6.6f}};
    for (const Case& c : cases) {
        StageHarness h;
        std::vector<std::string> map = kFlat;
        map[5] = "...............P..............";
        Settle(h, map);
        player.magic = cPlayer::kMagicHighSpeed;
        // The cast's flag is held on by hand: a real cast would end by its timers and lock the walk
        // while it runs, and only the doubled walk is measured here.
        for (int i = 0; i < 20; ++i) {
            player.magicActive = 1;
            h.Frame(c.direction | kButtonDash);
        }
        float fastest = 0.0f;
        float slowest = 100.0f;
        for (int i = 0; i < 4; ++i) {
            player.magicActive = 1;
            h.Frame(c.direction | kButtonDash);
            const float towards = c.direction == kButtonRight ? player.vx : -player.vx;
            fastest = std::max(fastest, towards);
            slowest = std::min(slowest, towards);
        }
        EXPECT_NEAR(fastest, c.fastest, kEps);
        EXPECT_NEAR(slowest, c.slowest, kEps);
    }
}

}  // namespace

namespace {

struct MovementEffectCall {
    float x;
    float y;
    int32_t kind;
    int32_t subKind;
};

TEST(PlayerMovement, JumpAndLandingSoundAndRaiseDust) {
    StageHarness h;
    Settle(h, kFlat);
    std::vector<std::string> sounds;
    std::vector<MovementEffectCall> effects;
    stageServices.playSe = [&](const char* file) { sounds.push_back(file); };
    stageServices.spawnEffect = [&](float x, float y, int32_t kind, int32_t subKind, int32_t) {
        effects.push_back({x, y, kind, subKind});
    };
    h.Frame(kButtonJump);
    EXPECT_EQ(sounds, std::vector<std::string>{"SE/jump.wav"});
    sounds.clear();
    for (int i = 0; i < 40 && !player.onGround; ++i) h.Frame();
    ASSERT_TRUE(player.onGround);
    // The landing frame: the sound once, and a puff of dust either side of her feet, from where she
    // was at the end of the frame before.
    EXPECT_EQ(sounds, std::vector<std::string>{"SE/chakuti.wav"});
    ASSERT_EQ(effects.size(), 2u);
    for (const MovementEffectCall& e : effects) {
        EXPECT_EQ(e.kind, 7);
        EXPECT_EQ(e.subKind, 0);
    }
    EXPECT_FLOAT_EQ(effects[1].x - effects[0].x, 40.0f);
    EXPECT_FLOAT_EQ(effects[0].x + 20.0f, 60.0f);
    EXPECT_GT(effects[0].y, 150.0f);  // last y (still above the floor) + 20
    // Standing on, nothing more.
    h.Run(5);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_EQ(effects.size(), 2u);
}

}  // namespace
