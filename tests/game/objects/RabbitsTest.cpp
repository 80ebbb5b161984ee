// The rabbits: the walk cycle they share, their make-up, and each habit as a scenario on a small
// picture of chips (the spawn jump, ledges, the wall jumper, the hopper off ledges, the turner, the
// jumper, the electric discharge, the heavy rabbit's drop).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/objects/rabbits/AkaUsagi.h"
#include "game/objects/rabbits/WalkCycle.h"
#include "tests/game/objects/RabbitsWorld.h"

namespace {

using Rabbits = RabbitsWorld;

// The floor's top in the pictures below: the chips of row 3 (tops at y 120).
constexpr float kRabbitsFloorTop = 120.0f;
// A small rabbit stands with its y 20 above the floor top, at 100 here; the purple rabbit's
// landing at 240 minus 20 follows the same rule.
constexpr float kStanding = kRabbitsFloorTop - 20.0f;

// ---- The walk cycle ----

TEST_F(Rabbits, WalkPeriodFollowsTheTruncatedSpeed) {
    // The cases trace 9 less the truncated size of the speed up to 7: 0.9 truncates to 0 and gives
    // 9, -1.5 to -1 and gives 8, 6.99 to 6 and gives 3; from 8 up, and for NaN, the period is 3.
    const struct {
        float vx;
        int32_t period;
    } cases[] = {{0.0f, 9}, {0.9f, 9}, {-1.5f, 8}, {2.0f, 7}, {6.99f, 3}, {7.0f, 2},
                 {-7.9f, 2}, {8.0f, 3}, {-8.0f, 3}, {30.0f, 3}, {NAN, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vx);
        EXPECT_EQ(WalkCycle::Period(c.vx), c.period);
    }
}

// Facing right (vx 0 included) uses cells 6 to 10 and facing left 0 to 4, the cell being animFrame
// over the period, and at five periods animFrame goes back to 0. With vx 2 (period 7), frame 34 is
// 34/7 = 4, cell 10, and frame 35 wraps to 0, cell 6; with vx 7 (period 2), frame 9 is cell 10 and
// frame 10 wraps.
TEST_F(Rabbits, WalkCellsFaceTheWayTheyGoAndWrapAfterFive) {
    cEnemyObjectBase o;
    o.vx = 2.0f;  // period 7
    const struct {
        float vx;
        int32_t animFrame;
        int32_t cell;
        int32_t animAfter;
    } cases[] = {
        {2.0f, 0, 6, 0},   {2.0f, 6, 6, 6},     {2.0f, 7, 7, 7},    {2.0f, 34, 10, 34},
        {2.0f, 35, 6, 0},  {-2.0f, 13, 1, 13},  {-2.0f, 35, 0, 0},  {0.0f, 44, 10, 44},
        {0.0f, 45, 6, 0},  {-0.5f, 0, 0, 0},    {7.0f, 9, 4 + 6, 9}, {7.0f, 10, 6, 0},
    };
    // Cell both returns the cell and rewrites animFrame when it wraps, so each case sets both
    // fields first.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "vx " << c.vx << " anim " << c.animFrame);
        o.vx = c.vx;
        o.animFrame = c.animFrame;
        EXPECT_EQ(WalkCycle::Cell(o), c.cell);
        EXPECT_EQ(o.animFrame, c.animAfter);
    }
}

// Every small rabbit draws its row of the rabbit sheet, 20 left of and 12 above its centre.
TEST_F(Rabbits, EachSmallRabbitDrawsItsOwnRow) {
    // The row is 32 times the factory kind less one, while the kind made differs from the factory
    // kind for 3, 4, 5 and 9.
    const struct {
        int32_t factoryKind;
        int32_t kind;
        float row;
    } rows[] = {{1, 1, 0}, {2, 2, 32}, {3, 5, 64}, {4, 3, 96}, {5, 6, 128}, {6, 7, 160}, {7, 8, 192}, {8, 9, 224},
                {9, 4, 256}};
    // The camera offset shows in the target: x is 400 - 100 - 20 = 280.
    gameCamera.x = 100.0f;
    gameCamera.y = 50.0f;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.factoryKind);
        Drawn().clear();
        cEnemyObjectBase* o = Make(r.factoryKind, 400.0f, 300.0f, 0, -1.0f);
        EXPECT_EQ(o->kind, r.kind);
        EXPECT_EQ(o->hitRadius, 10);
        EXPECT_TRUE(o->harmful && o->killable && o->stompable && o->bounceTop);
        o->DrawSprite();
        ASSERT_EQ(Drawn().size(), 1u);
        const StageQuad& q = Drawn()[0];
        EXPECT_EQ(q.slot, WalkCycle::kRabbitSheet);
        EXPECT_EQ(q.src.y, r.row);
        EXPECT_EQ(q.src.x, 0.0f) << "facing left, first cell";
        EXPECT_EQ(q.src.w, 41.0f);
        EXPECT_EQ(q.src.h, 32.0f);
        EXPECT_EQ(q.dst.x, 400.0f - 100.0f - 20.0f);
        EXPECT_EQ(q.dst.y, o->y - 50.0f - 12.0f);
    }
}

TEST_F(Rabbits, TheBigAndTheHeavyRabbitsAreMadeAndDrawnAsTheirOwn) {
    // Kind 10's roll uses 96-wide cells on row 288 facing left and row 388 facing right, and from
    // frame 56 on it starts from the first cell again.
    cEnemyObjectBase* ball = Make(10, 400.0f, 300.0f, 0, -1.0f);
    EXPECT_EQ(ball->kind, 10);
    EXPECT_EQ(ball->hp, 10.0f);
    EXPECT_EQ(ball->coins, 10.0f);
    EXPECT_EQ(ball->halfWidth, 46);
    EXPECT_EQ(ball->halfHeight, 47);
    EXPECT_TRUE(ball->carriesMagic && ball->magicId == 8);
    EXPECT_FALSE(ball->stompable);
    ball->animFrame = 56;
    ball->DrawSprite();
    ball->animFrame = 20;
    ball->vx = 1.0f;
    ball->DrawSprite();
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(Drawn()[0].src.x, 0.0f) << "past 55 the roll starts again";
    EXPECT_EQ(Drawn()[0].src.y, 288.0f);
    EXPECT_EQ(Drawn()[1].src.x, 2 * 96.0f);
    EXPECT_EQ(Drawn()[1].src.y, 388.0f);
    EXPECT_EQ(Drawn()[1].dst.w, 96.0f);

    cEnemyObjectBase* heavy = Make(11, 400.0f, 300.0f);
    EXPECT_EQ(heavy->x, 420.0f) << "placed 20 right";
    EXPECT_EQ(heavy->spawnY, 338.0f) << "and 38 down";
    EXPECT_TRUE(heavy->harmful);
    EXPECT_FALSE(heavy->killable || heavy->stompable || heavy->bounceTop);
    EXPECT_EQ(heavy->hp, 100.0f);
}

// ---- The spawn jump ----

TEST_F(Rabbits, SpawnJumpOnlyWithP3AndAgainAfterARespawn) {
    // She is far off, so nothing below reacts to her; the last argument is p3, where 0 gives no
    // jump and 7 a jump of 7.
    PlayerAt(5000.0f, 0.0f);
    cEnemyObjectBase* still = Make(1, 400.0f, 300.0f, 0, 0.0f, 0);
    cEnemyObjectBase* jumper = Make(1, 600.0f, 300.0f, 0, 0.0f, 7);
    cEnemyObjectBase* black = Make(2, 800.0f, 300.0f, 0, 0.0f, 7);
    // Kind 1 jumps before gravity, so vy is -7 + 0.3 = -6.7 and y moves by it at once; kind 2
    // takes its fall step first, so y goes to 300.3 and the -7 only moves it on the next frame.
    for (cEnemyObjectBase* o : {still, jumper, black}) o->Update();
    EXPECT_FLOAT_EQ(still->vy, 0.3f) << "p3 0: it only falls";
    EXPECT_FLOAT_EQ(jumper->vy, -7.0f + 0.3f) << "the jump, then the fall's first step";
    EXPECT_FLOAT_EQ(jumper->y, 300.0f - 6.7f);
    EXPECT_FLOAT_EQ(black->vy, -7.0f) << "the black rabbit jumps after its fall step";
    EXPECT_FLOAT_EQ(black->y, 300.3f);
    black->Update();
    EXPECT_FLOAT_EQ(black->y, 300.3f - 6.7f) << "and rises a frame later";

    // Far from her and inactive, they go back to their spawn state, and jump again.
    for (cEnemyObjectBase* o : objectManager.objects) o->active = 0;
    // With every object inactive, ResetObjects puts the jumper back at frame 0 and y 300, so its
    // next update jumps again.
    objectManager.ResetObjects();
    EXPECT_EQ(jumper->frame, 0);
    EXPECT_EQ(jumper->y, 300.0f);
    jumper->Update();
    EXPECT_FLOAT_EQ(jumper->vy, -6.7f);
}

// ---- Ledges and walls ----

TEST_F(Rabbits, TheBlackRabbitTurnsAtTheLedgeAndThePlainOneWalksOff) {
    // Both rabbits start at 150 walking right at 2 a frame, 50 short of the floor's edge at 200.
    Chips({"", "", "", "#####"});  // a floor from x 0 to 200
    cEnemyObjectBase* black = Make(2, 150.0f, kStanding, 0, 2.0f);
    cEnemyObjectBase* plain = Make(1, 150.0f, kStanding, 0, 2.0f);
    float blackMax = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frame(black);
        Frame(plain);
        blackMax = std::max(blackMax, black->x);
    }
    EXPECT_LT(black->vx, 0.0f);
    // The black rabbit never gets more than 22 past the edge, while the plain one, covering up to
    // 120 in 60 frames, passes 230 and falls.
    EXPECT_LE(blackMax, 202.0f + 20.0f);
    EXPECT_EQ(black->y, kStanding);
    EXPECT_GT(plain->x, 230.0f);
    EXPECT_GT(plain->y, kStanding + 40.0f) << "over the edge and falling";
}

TEST_F(Rabbits, TheRedRabbitJumpsUpAWallAndGivesUpAfterThirtyFrames) {
    // A wall at x 200-240 too high to jump over, on a floor with its top at y 240.
    Chips({"     #", "     #", "     #", "     #", "     #", "     #", "######"});
    auto* red = static_cast<AkaUsagi*>(Make(3, 150.0f, 180.0f, 0, 2.0f));
    EXPECT_EQ(red->turnAtWalls, 0);
    int32_t firstWall = -1;
    float jumpVy = 0.0f;
    int32_t turned = -1;
    for (int i = 0; i < 120 && turned < 0; ++i) {
        // Both are read before the frame, so the first frame begun at the wall with a zero count
        // is the one that makes the wall jump, vy -9 then the fall step.
        const bool wasAtWall = red->hitWall;
        const int32_t before = red->wallFrames;
        Frame(red);
        if (wasAtWall && before == 0 && firstWall < 0) {
            firstWall = i;
            jumpVy = red->vy;
        }
        if (red->vx < 0.0f) turned = i;
    }
    ASSERT_GE(firstWall, 0) << "it reached the wall";
    EXPECT_FLOAT_EQ(jumpVy, -9.0f + 0.3f) << "a jump up the wall, then its fall step";
    ASSERT_GE(turned, 0);
    // It turns on the frame its count reaches 31, the first past 30.
    EXPECT_EQ(red->wallFrames, 31) << "it turns once past 30 frames at the wall";
    EXPECT_LT(red->x, 180.0f + 1.0f) << "pressed against the wall, not through it";
    // Back on the ground away from the wall, the count starts again.
    Frames(red, 60);
    EXPECT_EQ(red->wallFrames, 0);
}

TEST_F(Rabbits, ThePurpleRabbitHopsOffTheLedgeAndWalksAgainAfterLanding) {
    // The upper floor is row 3 from x 0 to 200 with its top at 120, the lower one row 6 with its
    // top at 240.
    Chips({"", "", "", "#####", "", "", "##########"});  // a step down 120 pixels at x 200
    cEnemyObjectBase* purple = Make(5, 150.0f, kStanding, 0, 2.0f);
    Frames(purple, 2);
    ASSERT_EQ(purple->dir, 0);
    int32_t hopFrame = -1;
    for (int i = 0; i < 60 && hopFrame < 0; ++i) {
        Frame(purple);
        if (purple->dir == 1) hopFrame = purple->frame;
    }
    ASSERT_GE(hopFrame, 0);
    EXPECT_FLOAT_EQ(purple->vy, -8.0f);
    EXPECT_GT(purple->x, 200.0f);
    // The hop lasts until it stands again (seen by the next frame's move) and frame 60 has passed.
    int32_t landed = -1;
    int32_t walkAgain = -1;
    for (int i = 0; i < 200 && walkAgain < 0; ++i) {
        Frame(purple);
        if (landed < 0 && purple->onGround) landed = purple->frame;
        if (purple->dir == 0) walkAgain = purple->frame;
    }
    ASSERT_GT(landed, 0);
    // The hop ends at the later of the frame after landing and frame 61: landing at frame 40 gives
    // 61, landing at 70 gives 71.
    EXPECT_EQ(walkAgain, std::max(landed + 1, 61));
    EXPECT_EQ(purple->y, 240.0f - 20.0f);
}

// She counts as near only within 120 either way; while she is near it turns on each frame that is
// a multiple of 50, so 100 frames give two turns.
TEST_F(Rabbits, TheBlueRabbitTurnsEveryFiftyFramesWhileSheIsNear) {
    Chips({"", "", "", "##########"});
    const struct {
        float dx;
        bool turns;
    } cases[] = {{119.9f, true}, {-119.9f, true}, {120.0f, false}, {-120.0f, false}, {400.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        cEnemyObjectBase* blue = Make(6, 200.0f, kStanding, 0, 0.5f);
        int32_t turns = 0;
        for (int i = 0; i < 100; ++i) {
            PlayerAt(blue->x + blue->vx + c.dx, kStanding);  // from where its step will see it
            const float before = blue->vx;
            Frame(blue);
            if ((before > 0.0f) != (blue->vx > 0.0f)) {
                ++turns;
                EXPECT_EQ(blue->frame % 50, 0);
            }
        }
        EXPECT_EQ(turns, c.turns ? 2 : 0);
        // Marking it removed and updating activation clears it out before the next case makes
        // another.
        blue->remove = 1;
        objectManager.UpdateActivation();
    }
}

// ---- The ribboned rabbit's jump ----

TEST_F(Rabbits, TheRibbonedRabbitJumpsOnlyWithARisingHeroineNearAndNotBelow) {
    // It jumps with vy -10 on frames that are multiples of 10, only when she is under 300 away,
    // rising at 3 or more a frame, and not below it (her y no greater than its own).
    Chips({"", "", "", "##########"});
    const struct {
        const char* what;
        float dx;
        float playerVy;
        float dy;  // her last y relative to the rabbit's
        bool jumps;
    } cases[] = {
        {"near, rising, level", 200.0f, -3.0f, 0.0f, true},
        {"near, rising, above it", -299.0f, -8.0f, -100.0f, true},
        {"300 away", 300.0f, -8.0f, 0.0f, false},
        {"rising slowly", 100.0f, -2.9f, 0.0f, false},
        {"below it", 100.0f, -8.0f, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cEnemyObjectBase* ribbon = Make(7, 200.0f, kStanding, 0, 0.0f);
        Frames(ribbon, 8);  // standing, frame 8
        ASSERT_TRUE(ribbon->onGround);
        PlayerAt(ribbon->x + c.dx, ribbon->y + c.dy);
        player.vy = c.playerVy;
        Frame(ribbon);  // frame 9: not a multiple of 10
        EXPECT_GE(ribbon->vy, 0.0f);
        Frame(ribbon);  // frame 10
        EXPECT_EQ(ribbon->vy == -10.0f, c.jumps) << ribbon->vy;
        ribbon->remove = 1;
        objectManager.UpdateActivation();
    }
}

// ---- The electric rabbit ----

TEST_F(Rabbits, TheYellowRabbitDischargesOnlyWithinNinetyAcrossAndThreeTwentyUpOrDown) {
    // It discharges (dir 1) only once its frame passes 80, and only with her less than 90 across
    // and less than 320 up or down.
    Chips({"", "", "", "##########"});
    const struct {
        float dx, dy;
        bool discharges;
    } cases[] = {{89.0f, 0.0f, true},     {-89.9f, 319.0f, true}, {90.0f, 0.0f, false},
                 {-90.0f, 0.0f, false},   {0.0f, 320.0f, false},  {0.0f, -319.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        cEnemyObjectBase* yellow = Make(9, 200.0f, kStanding, 0, 0.0f);
        PlayerAt(200.0f + c.dx, kStanding + c.dy);
        Frames(yellow, 80);
        EXPECT_EQ(yellow->dir, 0) << "not before frame 81";
        Frame(yellow);
        EXPECT_EQ(yellow->dir == 1, c.discharges);
        yellow->remove = 1;
        objectManager.UpdateActivation();
    }
}

TEST_F(Rabbits, ADischargeStandsStillSparksForThreeSecondsAndCannotBeStomped) {
    Chips({"", "", "", "##########"});
    cEnemyObjectBase* yellow = Make(9, 200.0f, kStanding, 0, 1.0f);
    PlayerAt(260.0f, kStanding);
    // She is 60 to its right, inside the 90, so 81 frames bring the discharge with its count reset
    // to 0.
    Frames(yellow, 81);
    ASSERT_EQ(yellow->dir, 1);
    ASSERT_EQ(yellow->frame, 0);
    sounds_.clear();
    const float x = yellow->x;
    const float y = yellow->y;
    Frame(yellow);
    EXPECT_FALSE(yellow->stompable);
    EXPECT_FALSE(yellow->bounceTop);
    EXPECT_TRUE(yellow->harmful) << "it still hurts";
    EXPECT_EQ(yellow->hitRadius, 22);
    Frames(yellow, 179);  // frames 2-180
    EXPECT_EQ(yellow->dir, 1);
    EXPECT_EQ(yellow->x, x);
    EXPECT_EQ(yellow->y, y) << "no walking and no gravity";
    // Over its 180 frames the spark sound has played 18 times and 36 effects are still active.
    EXPECT_EQ(Count("SE/biribiri.wav"), 18);
    EXPECT_EQ(ActiveEffects(26), 36);
    // Its picture: the still cell facing the way it walked.
    Drawn().clear();
    yellow->DrawSprite();
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].src.x, 451.0f);
    EXPECT_EQ(Drawn()[0].src.y, 256.0f);

    Frame(yellow);  // frame 181
    EXPECT_EQ(yellow->dir, 0);
    EXPECT_EQ(yellow->frame, -40) << "the count restarts below zero";
    // Once the discharge ends, the hitbox goes back to 17 and stomping returns on the next frame.
    Frame(yellow);
    EXPECT_TRUE(yellow->stompable && yellow->bounceTop);
    EXPECT_EQ(yellow->hitRadius, 17);
    // The next discharge, with her still there, once the count is past 80 again.
    int32_t again = 0;
    for (int i = 0; i < 200 && yellow->dir == 0; ++i, ++again) {
        PlayerAt(yellow->x + 30.0f, kStanding);
        Frame(yellow);
    }
    EXPECT_EQ(again, 120) << "from -39 to past 80";
}

// ---- The heavy rabbit ----

// A room: a ceiling (row 0), the floor (row 7, tops at y 280).
const std::vector<std::string> kRoom = {"##########", "", "", "", "", "", "", "##########"};

TEST_F(Rabbits, TheHeavyRabbitDropsShakesRisesAndWaitsAtTheCeiling) {
    Chips(kRoom);
    // The ceiling's bottom is at 40 and the floor's top at 280; its box reaches 40 above and below
    // its y, as the landing and ceiling checks show.
    cEnemyObjectBase* heavy = Make(11, 180.0f, 102.0f);  // hangs with its top 40 below the ceiling
    const float hangY = heavy->y;
    // It drops only when she is within 160 across: at 160 it still hangs, at 159 it falls.
    PlayerAt(heavy->x + 160.0f, 260.0f);
    Frames(heavy, 5);
    EXPECT_EQ(heavy->dir, 0);
    EXPECT_EQ(heavy->y, hangY) << "it hangs";
    PlayerAt(heavy->x + 159.0f, 260.0f);
    Frame(heavy);
    ASSERT_EQ(heavy->dir, 1);
    sounds_.clear();
    int32_t landed = -1;
    for (int i = 0; i < 120 && landed < 0; ++i) {
        Frame(heavy);
        if (heavy->dir == 2) landed = i;
    }
    ASSERT_GE(landed, 0);
    EXPECT_EQ(heavy->y + 40.0f, 280.0f) << "on the floor";
    // The landing shakes the camera by 3 for 10 frames and plays the thud once; the rise and the
    // stop at the ceiling add no second sound.
    EXPECT_EQ(gameCamera.shakeAmount, 3.0f);
    EXPECT_EQ(gameCamera.shakeFrames, 10);
    EXPECT_EQ(Count("SE/acs.wav"), 1);
    // 80 frames on the floor, then it rises; she stays where she was.
    Frames(heavy, 80);
    EXPECT_EQ(heavy->dir, 2);
    Frame(heavy);
    EXPECT_EQ(heavy->dir, 3);
    int32_t atCeiling = -1;
    for (int i = 0; i < 400 && heavy->dir == 3; ++i) {
        Frame(heavy);
        if (atCeiling < 0 && heavy->hitCeiling) atCeiling = heavy->frame;
    }
    // It reaches the ceiling before frame 240 of the rise, but goes back to hanging only once 240
    // has passed.
    ASSERT_GE(atCeiling, 0);
    EXPECT_LT(atCeiling, 240);
    EXPECT_EQ(heavy->dir, 0) << "hangs again once frame 240 has passed at the ceiling";
    EXPECT_EQ(heavy->y - 40.0f, 40.0f) << "pressed against the ceiling";
    EXPECT_EQ(Count("SE/acs.wav"), 1);
    // She is still within 160: it drops again at once.
    Frame(heavy);
    EXPECT_EQ(heavy->dir, 1);
}

}  // namespace
