// The lifts, the rail lift with its rails, and the carried block.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/GameInput.h"
#include "game/objects/gimmicks/CareerBlock.h"
#include "game/objects/gimmicks/Lift_sayuu.h"
#include "game/objects/gimmicks/LineLift.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

using Lifts = GoalsWorld;

// Her box across the object's middle with her feet `above` pixels above its top (negative: below).
void FeetOn(const cEnemyObjectBase& o, float above = 0.0f) {
    player.hitLeft = o.x - 12.0f;
    player.hitRight = o.x + 12.0f;
    player.hitBottom = o.boxTop - above;
    player.hitTop = player.hitBottom - 60.0f;
    player.y = player.lastY = player.hitBottom - 30.0f;
    player.x = player.lastX = o.x;
}

void Away() {
    player.hitLeft = player.hitRight = player.x = player.lastX = -500.0f;
    player.hitTop = player.hitBottom = player.y = player.lastY = -500.0f;
}

// One object frame: its update (Move), then its step (Act).
void Tick(cEnemyObjectBase* o) {
    o->Update();
    o->Step();
}

// One frame with her on it: the lift moves, her collision puts her feet on its top, and it acts.
void Ride(cEnemyObjectBase* o) {
    o->Update();
    FeetOn(*o);
    o->Step();
}

// ---- Standing exactly on top ----

// Every platform that reacts to her standing on it reacts only when its top equals her feet: half a
// pixel lower (her feet inside it, as on the way up through it) does nothing.
TEST_F(Lifts, OnlyFeetExactlyOnTheTopCountAsStanding) {
    struct Case {
        int32_t kind;
        float p2;
        bool (*reacted)(const cEnemyObjectBase&);
    };
    const Case cases[] = {
        {20, 2.0f, [](const cEnemyObjectBase& o) { return static_cast<const Lift_sayuu&>(o).standing != 0; }},
        {21, 0.0f, [](const cEnemyObjectBase& o) { return o.dir == 1; }},
        {23, 0.0f, [](const cEnemyObjectBase& o) { return o.dir == 1; }},
        {131, 0.0f, [](const cEnemyObjectBase& o) { return o.dir == 1; }},
        {32, 0.0f, [](const cEnemyObjectBase& o) { return o.dir == 1; }},
        {61, 0.0f, [](const cEnemyObjectBase&) { return player.vy == -17.0f; }},
        {30, 0.0f, [](const cEnemyObjectBase& o) { return o.halfHeight == 0; }},
    };
    for (const Case& c : cases) {
        for (float above : {0.0f, -0.5f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", feet " << above << " above the top");
            player = cPlayer{};
            cEnemyObjectBase* o = Make(c.kind, 600.0f, 400.0f, 0, c.p2);
            FeetOn(*o, above);
            o->Act();
            EXPECT_EQ(c.reacted(*o), above == 0.0f);
        }
    }
}

TEST_F(Lifts, SwingingLiftCarriesHerWhileSheStandsOnIt) {
    cEnemyObjectBase* lift = Make(20, 600.0f, 400.0f, 0, 2.0f);
    ASSERT_EQ(lift->maxFall, 2.0f) << "p2 is the top speed";
    FeetOn(*lift);
    lift->Act();
    const float before = player.x;
    lift->Update();
    EXPECT_FLOAT_EQ(lift->vx, 1.9f);
    EXPECT_FLOAT_EQ(player.x, before + 1.9f) << "carried by the lift's new speed";
    EXPECT_FLOAT_EQ(lift->boxLeft, lift->x - 60.0f);
    // Its speed swings between the two top speeds.
    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        lift->Update();
        low = std::min(low, lift->vx);
        high = std::max(high, lift->vx);
    }
    EXPECT_NEAR(low, -2.0f, 0.11f);
    EXPECT_NEAR(high, 2.0f, 0.11f);
}

// ---- Falling lifts ----

TEST_F(Lifts, FallingLiftFallsFasterUpToItsLimitAndNeverStops) {
    cEnemyObjectBase* lift = Make(21, 600.0f, 400.0f);
    FeetOn(*lift);
    lift->Act();
    ASSERT_EQ(lift->dir, 1);
    EXPECT_EQ(player.vy, 0.0f) << "the lift's speed was 0 as she stepped on";
    Away();
    float y = lift->y;
    for (int i = 1; i <= 200; ++i) {
        Tick(lift);
        ASSERT_GT(lift->y, y) << "frame " << i;
        y = lift->y;
    }
    EXPECT_GT(lift->vx, 5.0f - 1e-4f);
    EXPECT_LE(lift->vx, 5.05f + 1e-4f) << "it grows while at most 5";
    EXPECT_EQ(lift->dir, 1) << "it falls on without her";
}

TEST_F(Lifts, TimedFallingLiftSinksUnderHerAndRisesBackWhenSheLeaves) {
    cEnemyObjectBase* lift = Make(23, 600.0f, 400.0f);
    ASSERT_EQ(lift->alwaysActive, 1);
    const float rest = lift->y;
    for (int i = 0; i < 30; ++i) {
        Ride(lift);
        ASSERT_EQ(lift->dir, 1);
    }
    const float low = lift->y;
    ASSERT_GT(low, rest + 10.0f);
    Away();
    Tick(lift);  // sinks once more, then she is gone
    ASSERT_EQ(lift->dir, 0);
    const float left = lift->y;
    const float speed = lift->vx;
    ASSERT_GT(left, low);
    Tick(lift);
    EXPECT_NEAR(lift->y, left - 0.6f, 1e-3f) << "it rises by 0.6 a frame";
    EXPECT_EQ(lift->vx, speed) << "the fall speed is kept for the next fall";
    for (int i = 0; i < 500; ++i) Tick(lift);
    EXPECT_EQ(lift->y, rest) << "never above its rest height";

    // dir 3 falls on its own at up to 6.2, and standing does not change it.
    cEnemyObjectBase* falling = Make(23, 600.0f, 400.0f, 3);
    for (int i = 0; i < 100; ++i) Ride(falling);
    EXPECT_EQ(falling->dir, 3);
    EXPECT_GT(falling->vx, 6.0f - 1e-3f);
    EXPECT_LT(falling->vx, 6.2f + 1e-3f) << "it grows while at most 6";
}

TEST_F(Lifts, SlowlyFallingLiftStopsTheMomentSheStepsOff) {
    cEnemyObjectBase* lift = Make(131, 600.0f, 400.0f);
    ASSERT_EQ(lift->kind, 130);
    for (int i = 0; i < 20; ++i) Ride(lift);
    EXPECT_NEAR(lift->vx, 1.9f, 1e-3f) << "0.1 a frame from the frame after she stepped on";
    Away();
    Tick(lift);  // sinks once more, then she is gone
    const float y = lift->y;
    EXPECT_EQ(lift->vx, 0.0f);
    for (int i = 0; i < 10; ++i) Tick(lift);
    EXPECT_EQ(lift->y, y);
}

// ---- The rail lift ----

TEST_F(Lifts, RailTurningTable) {
    struct Case {
        int32_t course, piece, then;
    };
    const Case cases[] = {
        {2, 7, 4}, {2, 9, 6}, {2, 1, 2}, {2, 3, 2},  //
        {8, 1, 4}, {8, 3, 6}, {8, 7, 8}, {8, 9, 8},  //
        {4, 3, 2}, {4, 9, 8}, {4, 1, 4}, {4, 7, 4},  //
        {6, 1, 2}, {6, 7, 8}, {6, 3, 6}, {6, 9, 6},  //
        {6, 2, 6}, {6, 4, 6}, {6, 5, 6}, {10, 1, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(LineLift::Turn(c.course, c.piece), c.then) << c.course << " " << c.piece;
}

// A loop of 4 x 4 cells: the lift waits at the lower left corner on a start pointing right; corner
// pieces turn it up, left and down; the start sends it right again and re-arms the pieces.
struct Loop {
    cEnemyObjectBase* lift;
    cEnemyObjectBase* pieces[3];
};

Loop MakeLoop(float speed) {
    const float left = 420.0f, bottom = 620.0f, span = 160.0f;
    Loop l{};
    objectManager.CreateObject(left, bottom, 24, 0, speed, 0, 0);
    l.lift = objectManager.objects.back();
    objectManager.CreateObject(left - 40.0f, bottom, 58, 0, 0.0f, 0, 0);  // placed one cell on
    objectManager.CreateObject(left + span, bottom, 52, 0, 0.0f, 0, 0);
    l.pieces[0] = objectManager.objects.back();
    objectManager.CreateObject(left + span, bottom - span, 50, 0, 0.0f, 0, 0);
    l.pieces[1] = objectManager.objects.back();
    objectManager.CreateObject(left, bottom - span, 51, 0, 0.0f, 0, 0);
    l.pieces[2] = objectManager.objects.back();
    return l;
}

TEST_F(Lifts, RailLiftRunsItsClosedLoopAgainAndAgain) {
    Loop loop = MakeLoop(4.0f);
    cEnemyObjectBase* lift = loop.lift;
    ASSERT_EQ(lift->kind, 23);
    ASSERT_EQ(lift->angle, 4) << "the factory keeps the rail speed";
    const float x0 = lift->x, y0 = lift->y;

    // Waiting until she steps on; then right, up, left, down: 160 pixels each at 4 a frame.
    Away();
    for (int i = 0; i < 5; ++i) Tick(lift);
    EXPECT_EQ(lift->dir, 0);
    EXPECT_EQ(lift->x, x0);
    FeetOn(*lift);
    Tick(lift);
    ASSERT_EQ(lift->dir, LineLift::kRight);
    for (int lap = 1; lap <= 3; ++lap) {
        int32_t courses[4] = {};
        for (int i = 0; i < 160; ++i) {
            FeetOn(*lift);
            Tick(lift);
            ASSERT_NE(lift->dir, LineLift::kOffRail) << "lap " << lap << " frame " << i;
            if (i % 40 == 20) courses[i / 40] = lift->dir;
        }
        EXPECT_EQ(courses[0], LineLift::kRight);
        EXPECT_EQ(courses[1], LineLift::kUp);
        EXPECT_EQ(courses[2], LineLift::kLeft);
        EXPECT_EQ(courses[3], LineLift::kDown);
        EXPECT_EQ(lift->x, x0) << "lap " << lap;
        EXPECT_EQ(lift->y, y0) << "lap " << lap;
        EXPECT_EQ(lift->dir, LineLift::kRight) << "the start turned it again";
        for (const cEnemyObjectBase* p : loop.pieces) EXPECT_EQ(p->param3, 0) << "re-armed";
    }
}

TEST_F(Lifts, RailLiftPassingItsPiecesDropsOffAfterFiftyOneFramesWithHerOnIt) {
    // Pieces one and two cells on (3 a frame never lands on 40 or 80), none at 120.
    cEnemyObjectBase* lift = Make(24, 420.0f, 620.0f, 0, 3.0f);
    objectManager.CreateObject(380.0f, 620.0f, 58, 0, 0.0f, 0, 0);
    objectManager.CreateObject(460.0f, 620.0f, 54, 0, 0.0f, 0, 0);
    objectManager.CreateObject(500.0f, 620.0f, 60, 0, 0.0f, 0, 0);
    FeetOn(*lift);
    Tick(lift);
    ASSERT_EQ(lift->dir, LineLift::kRight);
    for (int i = 1; i <= 50; ++i) {
        FeetOn(*lift);
        Tick(lift);
        ASSERT_EQ(lift->dir, LineLift::kRight) << i;
    }
    EXPECT_FLOAT_EQ(lift->x, 420.0f + 150.0f);
    FeetOn(*lift);
    player.vy = 0.0f;
    Tick(lift);
    EXPECT_EQ(lift->dir, LineLift::kOffRail) << "frame 51 without a piece";
    EXPECT_FLOAT_EQ(player.vy, 1.0f);
    EXPECT_FLOAT_EQ(player.y, lift->boxTop - 30.0f) << "she goes down with it";
    EXPECT_FLOAT_EQ(player.hitBottom, lift->boxTop);
    const float y = lift->y;
    Tick(lift);
    EXPECT_GT(lift->y, y);
}

// ---- The carried block ----

class Carried : public GoalsWorld {
  protected:
    void SetUp() override {
        GoalsWorld::SetUp();
        block = Make(130, 600.0f, 400.0f);
        block->vy = 0.0f;
        // She stands left of it, her right side on its left side.
        player.anim = cPlayer::kPoseStandRight;
        PlayerAt(600.0f - 20.0f - 12.0f, 390.0f);  // her feet on its bottom's level
        player.x = player.lastX;
        player.y = player.lastY;
        player.hitRight = block->boxLeft;
        player.hitLeft = player.hitRight - 24.0f;
        heldButtons = kButtonDash;
        idleButtons = 0;
    }
    cEnemyObjectBase* block = nullptr;
};

TEST_F(Carried, PickedUpOnlyTouchingItsSideWithDashHeldAndNoCast) {
    struct Case {
        const char* what;
        void (*change)();
        bool picked;
    };
    const Case cases[] = {
        {"as set", [] {}, true},
        {"half a pixel off", [] { player.hitRight -= 0.5f; }, false},
        {"from its right", [] { player.hitLeft = 620.0f; player.hitRight = 644.0f; }, true},
        {"DASH not held", [] { heldButtons = 0; }, false},
        {"a cast runs", [] { player.magicActive = 1; }, false},
        {"her feet at its top", [] { player.lastY = 400.0f - 20.0f - 30.0f; }, true},
        {"above it", [] { player.lastY = 400.0f - 20.0f - 30.5f; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.change();
        block->Act();
        EXPECT_EQ(block->dir, c.picked ? 1 : 0);
        EXPECT_EQ(block->solid, c.picked ? 0 : 1);
        EXPECT_EQ(player.carrying, c.picked ? 1 : 0);
    }
}

TEST_F(Carried, FloatsBesideHerAndIsDroppedByItsRules) {
    block->Act();
    ASSERT_EQ(block->dir, 1);
    player.anim = cPlayer::kPoseWalkLeft;
    PlayerAt(300.0f, 250.0f);
    block->Move();
    EXPECT_EQ(block->x, 270.0f);
    EXPECT_EQ(block->y, 250.0f);
    player.anim = cPlayer::kPoseRunRight;
    block->Move();
    EXPECT_EQ(block->x, 330.0f);
    player.anim = cPlayer::kPoseClimbUp;  // a pose that faces neither way leaves it where it is
    block->Move();
    EXPECT_EQ(block->x, 330.0f);

    struct Case {
        const char* what;
        void (*change)();
        float step;
    };
    const Case cases[] = {
        {"DASH let go", [] { heldButtons = 0; idleButtons = kButtonDash; }, 5.0f},
        {"crouching", [] { player.anim = cPlayer::kPoseCrouchRight; }, 5.0f},
        {"rolled into the ball", [] { player.magic = cPlayer::kMagicRolling; }, 5.0f},
        {"hurt", [] { player.hurt = 1; }, 0.0f},
        {"facing left", [] { player.anim = cPlayer::kPoseCrouchLeft; }, -5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        block->dir = 1;
        block->solid = 0;
        player = cPlayer{};
        player.anim = cPlayer::kPoseWalkRight;
        player.carrying = 1;
        player.vx = 2.5f;
        heldButtons = kButtonDash;
        idleButtons = 0;
        block->x = 330.0f;
        block->y = 250.0f;
        block->vx = 0.0f;
        c.change();
        block->Act();
        EXPECT_EQ(block->dir, 0);
        EXPECT_EQ(block->solid, 1);
        EXPECT_EQ(player.carrying, 0);
        EXPECT_FLOAT_EQ(block->x, 330.0f + c.step);
        EXPECT_EQ(block->vx, 2.5f) << "thrown with her speed";
    }
    // Still held: nothing changes.
    block->dir = 1;
    player = cPlayer{};
    player.carrying = 1;
    heldButtons = kButtonDash;
    idleButtons = 0;
    block->Act();
    EXPECT_EQ(block->dir, 1);
}

}  // namespace
