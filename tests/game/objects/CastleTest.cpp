// The castle's enemies and fixtures: the conveyor belt's carrying and pictures, the knight's swing and
// the statue, the ghost and the light, the electric ball's throw and bounce, the wall hand's grab and
// the maid's throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/VelaMath.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/castle/Armor.h"
#include "game/objects/castle/BeltConvear.h"
#include "game/objects/castle/BiriUsa.h"
#include "game/objects/castle/GorstUsagi.h"
#include "game/objects/castle/Meidosan.h"
#include "game/objects/castle/WallHand.h"
#include "game/objects/hazards/TogeBall.h"
#include "tests/game/objects/GoalsWorld.h"
#include "tests/support/StageHarness.h"

namespace {

// Adds helpers to GoalsWorld, whose Make, Drawn, Count, CountKind, PlayerAt and RunFrame the tests
// below also use. Each test drives one enemy directly through Act, Move, Update, Step or
// DrawSprite, so it can check a single rule without the rest of a frame.
class Castle : public GoalsWorld {
  protected:
    // A fresh player with three hearts, her last position and box around (x, y).
    static void HerAt(float x, float y) {
        // Rebuilding the whole player clears any flag a previous case left set, such as hurt,
        // invincible, onLadder or beltCarried. Every case then starts from the same three hearts.
        player = cPlayer{};
        stagePlay.miss = 0;
        player.life = 3;
        PlayerAt(x, y);
        player.x = x;
        player.y = y;
        // The hit box is computed from x and y, so it has to be recomputed after they are set.
        // Otherwise the enemies' overlap tests would still see the old box.
        player.UpdateHitBox();
    }
    static void Tick(cEnemyObjectBase* o) {
        // Update and then Step gives one isolated frame for the object, without the object manager
        // running any other object.
        o->Update();
        o->Step();
    }
    static cPlayerBullet* PlayerShot(int32_t kind, float x, float y) {
        objectManager.CreatePlayerBullet(x, y, kind, kind, 0, 0);
        // This reads back the bullet that was just made, which relies on bulletIndex pointing at
        // the newest slot after CreatePlayerBullet.
        return objectManager.playerBullets[objectManager.bulletIndex];
    }
    static int CountShots(int32_t pattern) {
        int n = 0;
        // Kind 400 is what these tests count as an enemy's shot, and dir holds its pattern. The
        // prairie dog's fireballs below are of this kind and have dir 8.
        for (auto* o : objectManager.objects) n += o->kind == 400 && o->dir == pattern;
        return n;
    }
};

// ---- Conveyor belts ----

// She stands on the belt's top with her feet exactly on it.
void OnBelt(const cEnemyObjectBase* belt, float x) {
    player = cPlayer{};
    player.x = player.lastX = x;
    // The top of the belt minus her half height puts the bottom of her box exactly on the belt.
    // Setting lastX and lastY equal to x and y makes her look unmoved this frame.
    player.y = player.lastY = belt->boxTop - static_cast<float>(player.halfHeight);
    player.UpdateHitBox();
}

TEST_F(Castle, ABeltCarriesHerOnceAFrameHoweverManyPiecesSheStandsOn) {
    // Kinds 126 and 127 both make belt pieces, and the piece's role is stored in dir. The fifth
    // argument, 2.0, is the belt's speed in pixels per frame.
    cEnemyObjectBase* left = Make(126, 400.0f, 400.0f, 0, 2.0f);
    cEnemyObjectBase* middle = Make(127, 440.0f, 400.0f, 0, 2.0f);
    ASSERT_EQ(left->dir, BeltConvear::kLeftEnd);
    ASSERT_EQ(middle->dir, BeltConvear::kMiddle);
    ASSERT_TRUE(left->solid);

    // One piece.
    OnBelt(left, 400.0f);
    left->Act();
    // She is moved by the belt speed, from 400 to 402. Her box moves with her, so its left edge is
    // at 390, which is 12 to her left.
    EXPECT_EQ(player.x, 402.0f);
    EXPECT_EQ(player.hitLeft, 402.0f - 12.0f) << "her box follows";
    EXPECT_TRUE(player.onGround);
    EXPECT_TRUE(player.beltCarried);

    // Across the joint of two pieces: carried by one of them only.
    OnBelt(left, 420.0f);
    left->Act();
    // Both pieces see her across the joint, but only one of them may carry her. She should end at
    // 422, not 424.
    middle->Act();
    EXPECT_EQ(player.x, 422.0f);

    // A pixel above the top is not standing on it.
    OnBelt(left, 400.0f);
    // Being one pixel too high breaks the exact-contact test, so she is neither grounded nor
    // carried.
    player.y -= 1.0f;
    player.UpdateHitBox();
    left->Act();
    EXPECT_EQ(player.x, 400.0f);
    EXPECT_FALSE(player.onGround);
    EXPECT_FALSE(player.beltCarried);
}

TEST_F(Castle, ABeltAgainstAWallCreepsHerAwayOrPushesHerBack) {
    struct Case {
        bool wallOnRight;
        float speed;
        float dx;  // her move
        float vx;  // her speed afterwards
    };
    // Take a wall on her right. A belt running left at -2 (away from the wall) moves her only -0.2
    // and leaves her vx at 0. A belt running right at +2 (into the wall) does not move her and
    // sets her vx to -2. The last two rows are the same cases mirrored.
    const Case cases[] = {
        {true, -2.0f, -0.2f, 0.0f},  // running away from the wall: a tenth of its speed
        {true, 2.0f, 0.0f, -2.0f},   // running into it: pushed back
        {false, -2.0f, 0.0f, 2.0f},
        {false, 2.0f, 0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wallOnRight << " " << c.speed);
        objectManager.DeleteAll();
        cEnemyObjectBase* belt = Make(127, 400.0f, 400.0f, 0, c.speed);
        OnBelt(belt, 400.0f);
        // The general blocked flag is set together with the side flag, because the belt is
        // expected to read both.
        player.blockedX = 1;
        (c.wallOnRight ? player.blockedRight : player.blockedLeft) = 1;
        belt->Act();
        EXPECT_NEAR(player.x - 400.0f, c.dx, 1e-3f);
        EXPECT_EQ(player.vx, c.vx);
        EXPECT_TRUE(player.beltCarried);
    }
}

TEST_F(Castle, ABeltsPicturesTurnFasterTheFasterItRuns) {
    struct Case {
        float speed;
        int32_t period;
    };
    // The period is how many frames each picture is shown. It depends on the speed's size, not its
    // sign: -3 gives 7, the same as +3 would. It bottoms out at 1 from 9.5 up, and NaN also gives
    // 1.
    for (const Case c : {Case{0.0f, 10}, Case{1.5f, 8}, Case{-3.0f, 7}, Case{9.5f, 1}, Case{10.0f, 1},
                         Case{14.0f, 1}, Case{NAN, 1}}) {
        EXPECT_EQ(BeltConvear::Period(c.speed), c.period) << c.speed;
    }
    // A middle piece running left at 3 (period 7) cycles six pictures from x 720; an end piece four.
    cEnemyObjectBase* middle = Make(127, 400.0f, 400.0f, 0, -3.0f);
    cEnemyObjectBase* end = Make(128, 440.0f, 400.0f, 0, 3.0f);
    std::vector<float> middleX, endX;
    // Forty-three frames is one whole cycle of the six-picture middle piece at period 7, plus one
    // frame to see it wrap around.
    for (int f = 0; f < 6 * 7 + 1; ++f) {
        // Clearing the list each frame keeps the middle piece at index 0 and the end piece at
        // index 1.
        Drawn().clear();
        middle->DrawSprite();
        end->DrawSprite();
        middleX.push_back(Drawn()[0].src.x);
        endX.push_back(Drawn()[1].src.x);
        EXPECT_EQ(Drawn()[0].src.y, 150.0f);
        EXPECT_EQ(Drawn()[1].src.y, 190.0f);
        ++middle->animFrame;
        ++end->animFrame;
    }
    EXPECT_EQ(middleX[0], 720.0f);
    EXPECT_EQ(middleX[6], 720.0f);
    EXPECT_EQ(middleX[7], 760.0f);
    // Frame 41 divided by the period 7 is 5, so the middle piece shows 720 + 5 × 40 = 920, its
    // sixth picture.
    EXPECT_EQ(middleX[41], 920.0f);
    EXPECT_EQ(middleX[42], 720.0f) << "back to the first after six";
    // For the end piece, frame 27 / 7 = 3, giving 480 + 3 × 40 = 600. Frame 28 / 7 = 4, which
    // wraps around to 480.
    EXPECT_EQ(endX[27], 600.0f);
    EXPECT_EQ(endX[28], 480.0f) << "back to the first after four";
}

// ---- The knight and the statue ----

TEST_F(Castle, TheKnightSwingsWhenSheIsNearAndItsSwordTipHurts) {
    // Kind 115 is a knight facing left because of its vx of -1.
    Armor* knight = static_cast<Armor*>(Make(115, 1000.0f, 500.0f, 0, -1.0f));
    // Out of reach (230 or more across), or too soon after the last pose: it keeps standing.
    HerAt(1230.0f, 300.0f);
    knight->animFrame = 61;
    knight->Move();
    EXPECT_EQ(knight->dir, 0);
    HerAt(1229.0f, 300.0f);
    knight->animFrame = 60;
    knight->Move();
    EXPECT_EQ(knight->dir, 0);
    knight->animFrame = 61;
    knight->Move();
    ASSERT_EQ(knight->dir, 2);
    EXPECT_EQ(knight->animFrame, 0);

    // Facing left (vx < 0) the tip is 40 left and sweeps down 2 a frame from 60 above.
    knight->animFrame = 10;
    knight->Act();
    EXPECT_EQ(knight->swordTipX, knight->x - 40.0f);
    EXPECT_EQ(knight->swordTipY, knight->y - 40.0f);
    EXPECT_EQ(player.life, 3) << "she is far away";
    // Placing her 29 left of the tip puts her just inside the tip's reach of 30, so she loses one
    // heart.
    HerAt(knight->swordTipX - 29.0f, knight->swordTipY);
    knight->Act();
    EXPECT_EQ(player.life, 2) << "within 30 of the tip";

    // The drawing ends the swing after 60 frames.
    knight->animFrame = 60;
    // The swing is ended by the drawing code, not by Move. A test that skips DrawSprite would
    // leave the knight swinging.
    knight->DrawSprite();
    EXPECT_EQ(knight->dir, 0);
    EXPECT_EQ(knight->animFrame, 0);
}

TEST_F(Castle, TheKnightsOwnBoxHurtsButTheStatueNeverHurtsSwingsOrBreaks) {
    Armor* knight = static_cast<Armor*>(Make(115, 1000.0f, 500.0f));
    // Her centre 19 right of the knight is inside its body box, and that alone costs her a heart,
    // even with no swing.
    HerAt(knight->x + 19.0f, knight->y);
    knight->Act();
    EXPECT_EQ(player.life, 2) << "her centre inside its box";

    // Kind 116 makes an Armor object with param4 set to 1, and that flag turns off every harmful
    // and breakable behaviour.
    Armor* statue = static_cast<Armor*>(Make(116, 1000.0f, 500.0f));
    EXPECT_EQ(statue->kind, Armor::kKind);
    EXPECT_EQ(statue->param4, 1);
    HerAt(statue->x, statue->y);
    const float hp = statue->hp;
    for (int i = 0; i < 100; ++i) {
        // The count is forced past 60 on every frame, and the shots are fired at point-blank
        // range. This way the statue is given every chance to swing or take damage.
        statue->animFrame = 61;
        PlayerShot(cPlayerBullet::kFire, statue->x, statue->y);
        PlayerShot(cPlayerBullet::kStaff, statue->x, statue->y);
        Tick(statue);
    }
    EXPECT_EQ(statue->dir, 0) << "never swings";
    EXPECT_EQ(player.life, 3) << "never hurts";
    EXPECT_EQ(statue->hp, hp) << "cannot be damaged";
    EXPECT_FALSE(statue->harmful || statue->bounceTop || statue->killable || statue->carriesMagic);
    // It is drawn greyed.
    Drawn().clear();
    statue->DrawSprite();
    ASSERT_EQ(Drawn().size(), 1u);
    // The colour is the grey tint the statue is drawn with, and it is the only sprite drawn.
    EXPECT_EQ(Drawn()[0].color, 0xFFCDCDCDu);
}

// ---- The ghost ----

TEST_F(Castle, OnlyTheLightWithinNinetyBanishesTheGhost) {
    struct Case {
        int32_t magic;
        float distance;
        bool banished;
    };
    // The light is the only magic that banishes the ghost, and only within 90. At 90.5 it no
    // longer works, and the other magics do nothing even at distance 0.
    for (const Case c : {Case{GorstUsagi::kLightMagic, 90.0f, true}, Case{GorstUsagi::kLightMagic, 90.5f, false},
                         Case{1, 0.0f, false}, Case{25, 0.0f, false}, Case{0, 0.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.magic << " at " << c.distance);
        objectManager.DeleteAll();
        cEnemyObjectBase* ghost = Make(117, 1000.0f, 500.0f);
        // The straight-line distance: diagonally, 0.6 and 0.8 of it across and down.
        HerAt(1000.0f + 0.6f * c.distance, 500.0f + 0.8f * c.distance);
        player.magic = c.magic;
        Tick(ghost);
        EXPECT_EQ(ghost->hp <= 0.0f, c.banished);
        if (!c.banished) continue;
        // A banished ghost is given up to 70 ticks to play its death out and be removed, leaving
        // three kind-100 coins.
        for (int i = 0; i < 70 && !ghost->remove; ++i) Tick(ghost);
        EXPECT_TRUE(ghost->remove) << "it dies as an enemy does";
        EXPECT_EQ(CountKind(100), 3) << "with its three coins";
    }
}

TEST_F(Castle, TheLightShotDoesNotHurtTheGhostWhereItHurtsOthers) {
    cEnemyObjectBase* ghost = Make(117, 1000.0f, 500.0f);
    cEnemyObjectBase* plain = Make(117, 1500.0f, 500.0f);
    // The ghost ignores shots of kind 9 by default. Clearing immuneShotKind on a second ghost
    // shows that this field, not the shot, is what protects it.
    plain->immuneShotKind = 0;
    HerAt(200.0f, 200.0f);
    const cPlayerBullet* light = PlayerShot(9, ghost->x, ghost->y);
    ASSERT_GT(light->damage, 0);
    PlayerShot(9, plain->x, plain->y);
    ghost->Step();
    plain->Step();
    EXPECT_EQ(ghost->hp, 100.0f);
    EXPECT_LT(plain->hp, 100.0f) << "the same shot hurts one that is not immune";
    // Another kind takes from its hundred hit points as usual.
    PlayerShot(cPlayerBullet::kSpark, ghost->x, ghost->y);
    ghost->Step();
    EXPECT_LT(ghost->hp, 100.0f);
}

// ---- The electric ball ----

TEST_F(Castle, TheElectricBallThrowsHerAwayAtFifteen) {
    // The last argument is param4. A value of 1 lets the ball pass through the map (see the
    // CastleBall test), which keeps this test independent of walls.
    cEnemyObjectBase* ball = Make(136, 1000.0f, 500.0f, 0, 0.0f, 0, 1);
    ASSERT_EQ(ball->hitRadius, 40);
    // Touching distance: 40 + her 9, straight line.
    const float d = 48.9f;
    HerAt(ball->x - 0.6f * d, ball->y - 0.8f * d);
    player.anim = cPlayer::kPoseWalkRight;
    // These flags are set on purpose, so the test can check that the throw clears all of them.
    player.onLadder = 1;
    player.hurt = 1;
    player.unhurt = 1;
    player.life = 3;
    ball->Act();
    // The expected velocity is 15 along the angle from the ball to her, computed with the same
    // VelaMath table the game uses, so the float match is exact.
    const int32_t a = VelaMath::Atan2(player.lastX - ball->x, player.lastY - ball->y);
    EXPECT_FLOAT_EQ(player.vx, 15.0f * VelaMath::Cos(static_cast<uint16_t>(a)));
    EXPECT_FLOAT_EQ(player.vy, 15.0f * VelaMath::Sin(static_cast<uint16_t>(a)));
    EXPECT_LT(player.vx, 0.0f);
    EXPECT_LT(player.vy, 0.0f) << "up and left, away from it";
    EXPECT_EQ(player.anim, cPlayer::kPoseFallLeft) << "an even pose becomes 7";
    EXPECT_FALSE(player.onLadder || player.hurt || player.unhurt);
    EXPECT_EQ(player.life, 3) << "a throw, not a hit";
    EXPECT_EQ(Count("SE/bane.wav"), 1);
    // Her being thrown does not cost the ball any of its 3 hit points.
    EXPECT_EQ(ball->hp, 3.0f);
    player.anim = cPlayer::kPoseStandLeft;
    ball->Act();
    EXPECT_EQ(player.anim, cPlayer::kPoseFallRight) << "an odd pose becomes 6";

    // Just out of reach: nothing.
    HerAt(ball->x + 49.5f, ball->y);
    ball->Act();
    EXPECT_EQ(player.vx, 0.0f);
}

TEST_F(Castle, AnInvincibleHeroineDestroysTheElectricBallWithoutBeingThrown) {
    cEnemyObjectBase* ball = Make(136, 1000.0f, 500.0f, 0, 0.0f, 0, 1);
    HerAt(ball->x + 20.0f, ball->y);
    player.invincible = 1;
    player.anim = cPlayer::kPoseWalkRight;
    ball->Act();
    // Touched by an invincible heroine, the ball's hp drops to 0 at once, and she keeps her pose
    // and speed.
    EXPECT_EQ(ball->hp, 0.0f);
    EXPECT_EQ(player.vx, 0.0f);
    EXPECT_EQ(player.anim, cPlayer::kPoseWalkRight);
    EXPECT_EQ(Count("SE/bane.wav"), 0);
    // It goes to pieces, throwing no one on the way even once she is no longer invincible.
    player.invincible = 0;
    // A broken ball must not throw her while it breaks apart, even once she is no longer
    // invincible.
    for (int i = 0; i < 70 && !ball->remove; ++i) Tick(ball);
    EXPECT_TRUE(ball->remove);
    EXPECT_EQ(Count("SE/bane.wav"), 0);
}

// Between a floor and a ceiling (rows 2 and 9 solid): the ball turns at each with p4 0 only.
TEST(CastleBall, BouncesBetweenFloorAndCeilingOnlyWithParamFourZero) {
    for (int32_t p4 : {0, 1}) {
        SCOPED_TRACE(p4);
        // Each value of param4 gets its own harness and map, so the two balls never share a stage.
        testsupport::StageHarness h;
        std::vector<std::string> rows(12, std::string(20, ' '));
        rows[2] = std::string(20, testsupport::StageHarness::kSolid);
        rows[9] = std::string(20, testsupport::StageHarness::kSolid);
        rows[8][18] = testsupport::StageHarness::kStart;
        h.Load(rows);
        // The ball is made at cell (5, 5) as kind 136 with speed 2 and angle 16384 (moving down),
        // with param4 as the last argument.
        objectManager.CreateObject(testsupport::StageHarness::CellX(5), testsupport::StageHarness::CellY(5), 136, 0,
                                   2.0f, 16384, p4);
        cEnemyObjectBase* ball = objectManager.objects.back();
        std::vector<int32_t> angles;
        // A larger y is lower on screen, so lowest tracks the largest y and highest tracks the
        // smallest.
        float lowest = 0.0f, highest = 1e9f;
        for (int i = 0; i < 400; ++i) {
            h.Frame(0);
            // Only changes of angle are recorded, so the list reads as the sequence of turns.
            if (angles.empty() || angles.back() != ball->angle) angles.push_back(ball->angle);
            lowest = std::max(lowest, ball->y);
            highest = std::min(highest, ball->y);
        }
        if (p4 == 0) {
            ASSERT_GE(angles.size(), 3u);
            EXPECT_EQ(angles[0], 16384);
            EXPECT_EQ(angles[1], 49152) << "turned up at the floor";
            EXPECT_EQ(angles[2], 16384) << "and down at the ceiling";
            // The 35 margin on each side checks that the ball turns before its edge reaches the
            // floor row or the row just below the ceiling.
            EXPECT_LE(lowest + 35.0f, testsupport::StageHarness::RowTop(9)) << "never sinks into the floor";
            EXPECT_GE(highest - 35.0f, testsupport::StageHarness::RowTop(3)) << "nor into the ceiling";
        } else {
            // With param4 set to 1 the angle never changes, and the ball falls on past the floor
            // row.
            EXPECT_EQ(angles.size(), 1u) << "it passes through the map";
            EXPECT_GT(lowest, testsupport::StageHarness::RowTop(10)) << "below the floor";
        }
    }
}

// ---- The wall hand ----

TEST_F(Castle, TheWallHandGrabsDownAndReturnsToItsExactHome) {
    WallHand* hand = static_cast<WallHand*>(Make(119, 600.0f, 300.0f));
    const float home = hand->y;
    HerAt(600.0f + 181.0f, 400.0f);
    RunFrame();
    // At 181 across the hand stays hidden and harmless after a whole frame.
    EXPECT_EQ(hand->dir, WallHand::kHidden) << "181 across is too far";
    EXPECT_FALSE(hand->harmful);
    HerAt(600.0f + 179.0f, 500.0f);
    float deepest = home;
    int frames = 0;
    std::vector<int32_t> states;
    for (; frames < 400; ++frames) {
        RunFrame();
        if (states.empty() || states.back() != hand->dir) states.push_back(hand->dir);
        deepest = std::max(deepest, hand->y);
        // The first recorded state is kReaching. The break waits until at least three states are
        // recorded, so it only fires when the hand returns to kHidden.
        if (states.size() > 2 && hand->dir == WallHand::kHidden) break;
    }
    EXPECT_EQ(states, (std::vector<int32_t>{WallHand::kReaching, WallHand::kGrabbing, WallHand::kHidden}));
    EXPECT_EQ(hand->spawnY, home) << "its home noted when the grab began";
    EXPECT_EQ(hand->y, home) << "back exactly";
    // The hand sinks seven a frame over the grab's frames 1 to 39, which is 7 × 39 = 273 below
    // home.
    EXPECT_EQ(deepest, home + 7.0f * 39.0f) << "seven a frame on the grab's frames 1-39";
    EXPECT_EQ(Count("SE/ice.wav"), 1);
    // It reaches out on loop frame 0 and grabs from frame 54 (the grab's frame 1); the climb back starts on
    // the grab's frame 71 and ends on its 207th (137 steps of 2 for 273).
    EXPECT_EQ(frames, 53 + 207);
    // One more Move while hidden checks that harmful stays off, not only while the hand is
    // climbing back.
    hand->Move();
    EXPECT_FALSE(hand->harmful) << "hidden, it is harmless";
}

// ---- The maid ----

TEST_F(Castle, TheMaidThrowsByParamFour) {
    struct Case {
        int32_t p4;
        int32_t kind;  // what she throws, 0 nothing
        int32_t every;
    };
    // With param4 at 0 she throws nothing, at 1 she throws a spike ball every 240 frames, and at 3
    // she throws a kind-401 shot every 180 frames. At 5 she throws nothing and stands still.
    for (const Case c : {Case{0, 0, 0}, Case{1, TogeBall::kKind, 240}, Case{3, 401, 180}, Case{5, 0, 0}}) {
        SCOPED_TRACE(c.p4);
        objectManager.DeleteAll();
        cEnemyObjectBase* maid = Make(118, 1000.0f, 500.0f, 0, -1.0f, 0, c.p4);
        // She carries magic exactly when param4 is at least 4.
        EXPECT_EQ(maid->carriesMagic != 0, c.p4 >= 4);
        const float x = maid->x, y = maid->y;
        std::vector<int> thrownAt;
        for (int f = 1; f <= 500; ++f) {
            const size_t before = objectManager.objects.size();
            maid->Update();
            // A throw is seen as the object list growing during that frame's Update.
            if (objectManager.objects.size() > before) thrownAt.push_back(f);
        }
        if (c.kind == 0) {
            EXPECT_TRUE(thrownAt.empty());
        } else {
            // In 500 frames only two throws fit: at 240 and 480, or at 180 and 360 (540 would be
            // past the end).
            EXPECT_EQ(thrownAt, (std::vector<int>{c.every, 2 * c.every}));
            // After DeleteAll the maid is at index 0, so the first thing she throws is at index 1.
            const cEnemyObjectBase* thrown = objectManager.objects[1];
            EXPECT_EQ(thrown->kind, c.kind);
            if (c.kind == TogeBall::kKind) {
                EXPECT_EQ(thrown->dir, 500) << "its lifetime";
                EXPECT_EQ(thrown->vx, 0.0f) << "it hangs where she threw it";
            } else {
                EXPECT_EQ(thrown->vx, 4.0f);
                EXPECT_EQ(thrown->param3, 32768) << "blown the way she faces";
            }
        }
        if (c.p4 == 5) {
            EXPECT_EQ(maid->x, x) << "p4 above 4 stands still";
            EXPECT_EQ(maid->y, y) << "and falls nowhere";
        } else {
            EXPECT_NE(maid->x, x);
        }
    }
}

// ---- The big prairie dog, the vertical dog, the rabbit at tea and the chandelier ----

TEST_F(Castle, TheBigPrairieDogHidesPopsUpSpitsTwoFireballsUpwardAndHides) {
    // The sixth argument, 30, matches the tick on which the dog leaves its hidden state. The 3.0
    // shows up as its fireballs' vx.
    cEnemyObjectBase* dog = Make(129, 1000.0f, 500.0f, 0, 3.0f, 30, 0);
    PlayerAt(1400.0f, 500.0f);  // to its right
    std::vector<std::pair<int, int32_t>> states;
    std::vector<int> shotTicks;
    // 202 ticks covers 30 hidden, 100 up and 70 more, with enough to spare to see the dog go back
    // to state 0 on tick 200.
    for (int t = 1; t <= 30 + 100 + 70 + 2; ++t) {
        // Shots are counted before the tick, so an increase marks that tick as a throw.
        const int shots = CountKind(400);
        Tick(dog);
        if (states.empty() || states.back().second != dog->dir) states.push_back({t, dog->dir});
        if (CountKind(400) > shots) shotTicks.push_back(t);
    }
    EXPECT_EQ(states, (std::vector<std::pair<int, int32_t>>{{1, 0}, {30, 1}, {130, 2}, {200, 0}}));
    EXPECT_EQ(shotTicks, (std::vector<int>{70, 80}));
    EXPECT_EQ(Count("SE/magic_fire.wav"), 2);
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != 400) continue;
        EXPECT_EQ(o->dir, 8);
        EXPECT_EQ(o->vx, 3.0f);
        // Every fireball's angle lies in [49152, 54152): pointing up and leaning toward her on the
        // right.
        EXPECT_GE(o->angle, 49152) << "up, leaning toward her on the right";
        EXPECT_LT(o->angle, 49152 + 5000);
    }
}

TEST_F(Castle, TheVerticalDogSwingsUpAndDownAtItsSpeed) {
    cEnemyObjectBase* dog = Make(125, 1000.0f, 500.0f, 0, 2.0f);
    float top = dog->y, bottom = dog->y;
    for (int i = 0; i < 200; ++i) {
        Tick(dog);
        top = std::min(top, dog->y);
        bottom = std::max(bottom, dog->y);
        EXPECT_EQ(dog->x, 1000.0f);
        // The swing never goes faster than the speed it was made with, 2, beyond float rounding.
        EXPECT_LE(std::fabs(dog->vy), 2.0f + 1e-4f);
    }
    EXPECT_LT(top, 500.0f - 10.0f);
    EXPECT_GT(bottom, 500.0f + 10.0f);
    Drawn().clear();
    dog->animFrame = 9;
    dog->DrawSprite();
    ASSERT_EQ(Drawn().size(), 1u);
    // Draw frame 9 picks the second picture of the cycle, whose source starts at 55 × 5 = 275. The
    // sprite is drawn 23 to the left of the dog's x.
    EXPECT_EQ(Drawn()[0].src.x, 55.0f * 5.0f) << "the second cell, facing right";
    EXPECT_EQ(Drawn()[0].dst.x, dog->x - 23.0f);
}

TEST_F(Castle, TheRabbitAtTeaSipsEveryHundredAndSixtyFrames) {
    cEnemyObjectBase* rabbit = Make(137, 1000.0f, 500.0f);
    EXPECT_EQ(rabbit->magicId, 22);
    std::vector<int> sips;
    for (int t = 1; t <= 420; ++t) {
        Tick(rabbit);
        const int32_t before = rabbit->dir;
        rabbit->DrawFrame();
        // The sip begins inside DrawFrame, so dir is compared before and after that call.
        // Comparing after Tick alone would miss it.
        if (before == 0 && rabbit->dir == 1) sips.push_back(t);
    }
    // Frame 160 starts a sip of 48 drawn frames; the rest counts from its end.
    EXPECT_EQ(sips, (std::vector<int>{160, 160 + 48 + 160}));
}

TEST_F(Castle, TheChandelierIsASolidPlatformThatKeepsItsBox) {
    cEnemyObjectBase* lamp = Make(123, 1000.0f, 500.0f);
    // Kind 123 builds an object whose kind is 110, the same kind the demo stage counts for the
    // chandelier.
    EXPECT_EQ(lamp->kind, 110);
    for (int i = 0; i < 10; ++i) Tick(lamp);
    EXPECT_TRUE(lamp->solid);
    EXPECT_EQ(lamp->boxLeft, lamp->x - 89.0f);
    EXPECT_EQ(lamp->boxRight, lamp->x + 89.0f);
    EXPECT_EQ(lamp->boxTop, lamp->y - 38.0f);
    EXPECT_EQ(lamp->boxBottom, lamp->y + 38.0f);
    // Since its box bottom is y + 38 = 520, its y ends at 482, not the 500 it was made at.
    EXPECT_EQ(lamp->boxBottom, 520.0f) << "standing on its cell's floor";
}

}  // namespace
