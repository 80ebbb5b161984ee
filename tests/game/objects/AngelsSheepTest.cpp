// The angels of the sky (the orange rabbit's burst, the black one's flight after hits, the white girl's
// arrows and glints, the rings, what p4 other than 0 leaves of them) and the sheep event (the
// knock-out tag the sheep boss counts, the pen's schedule, the sheep's poses).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/VelaMath.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/angels/Tensi_Girl_siro.h"
#include "game/objects/sheep/HitujiShituji.h"
#include "game/objects/sheep/Hituji_Start.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

class Angels : public GoalsWorld {
  protected:
    // Runs one frame of a single object: Update, then Step. Most tests here drive one object
    // through this rather than a whole frame, so frame counts in the expectations are counts of
    // these calls.
    static void Tick(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
    }
    // The enemy shots (kind 400) made since `from` in the object list.
    static std::vector<const cEnemyObjectBase*> ShotsSince(size_t from) {
        // Starting at an index taken before the ticks picks out only the objects added since,
        // which holds as long as new objects are appended at the end of objectManager.objects.
        std::vector<const cEnemyObjectBase*> out;
        for (size_t i = from; i < objectManager.objects.size(); ++i) {
            if (objectManager.objects[i]->kind == 400) out.push_back(objectManager.objects[i]);
        }
        return out;
    }
};

// Angle from (fromX, fromY) to the point 30 below her last position, which the tests call her
// chest. The x difference is passed first, the same argument order the angels' own aim is compared
// against.
int32_t Chest(float fromX, float fromY) {
    return VelaMath::Atan2(player.lastX - fromX, player.lastY + 30.0f - fromY);
}

// ---- Angels ----

TEST_F(Angels, TheOrangeRabbitBurstsIntoTwoRingsAndLeavesNothing) {
    cEnemyObjectBase* orange = Make(153, 1000.0f, 500.0f, 0, 1.5f);
    // 200 below it, farther than the 120 at which it stops hunting, so the first tick leaves dir
    // at 0.
    PlayerAt(1000.0f, 500.0f + 200.0f);
    Tick(orange);
    EXPECT_EQ(orange->dir, 0) << "hunting while farther than 120";
    EXPECT_TRUE(orange->carriesMagic);
    EXPECT_EQ(orange->magicId, 11);
    // 119 away puts her just inside 120, so the next tick turns it to dir 1.
    PlayerAt(orange->x, orange->y + 119.0f);
    const size_t before = objectManager.objects.size();
    std::vector<int> ringFrames;
    // The loop ends as soon as remove is set; 70 frames is only an upper bound past the burst.
    for (int f = 1; f <= 70 && !orange->remove; ++f) {
        const size_t n = ShotsSince(before).size();
        // Moving her 5000 away on the second frame shows that a burst, once begun, no longer
        // depends on her distance.
        if (f == 2) PlayerAt(5000.0f, 5000.0f);  // she runs away: it bursts all the same
        Tick(orange);
        // The frame is read after the tick, so 61 and 62 are the rabbit's own frame values on the
        // ticks that added each ring.
        if (ShotsSince(before).size() > n) ringFrames.push_back(orange->frame);
    }
    ASSERT_EQ(orange->dir, 1);
    EXPECT_EQ(ringFrames, (std::vector<int>{61, 62}));
    EXPECT_TRUE(orange->remove) << "removed after frame 61";
    const auto shots = ShotsSince(before);
    // Two rings of 12. The first ring's angles are 5461 times 1 to 12, so the twelfth is 65532,
    // just under the full turn of the 16-bit angle that other tests mask with 0xFFFF.
    ASSERT_EQ(shots.size(), 24u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(shots[i]->dir, 19);
        EXPECT_EQ(shots[i]->angle, 5461 * static_cast<int32_t>(i + 1));
        EXPECT_EQ(shots[i]->vx, 3.0f);
    }
    // A single bomb sound covers both rings.
    EXPECT_EQ(Count("SE/bomb.wav"), 1);
    EXPECT_EQ(CountKind(100), 0) << "no coins";
}

TEST_F(Angels, TheBlackRabbitFleesOneStepFasterAfterEachHit) {
    cEnemyObjectBase* black = Make(151, 1000.0f, 500.0f, 0, 2.0f);
    // Five hits of 1 from 6 leave the 1 checked after the loop.
    EXPECT_EQ(black->hp, 6.0f);
    PlayerAt(1300.0f, 500.0f);
    const float x0 = black->x, y0 = black->y;
    Tick(black);
    EXPECT_EQ(black->look, 1);
    // x0 and y0 are taken before the tick, so this checks that it aims from where it started.
    EXPECT_EQ(black->angle, Chest(x0, y0)) << "aimed at her chest on its first frame";
    for (int hit = 1; hit <= 5; ++hit) {
        SCOPED_TRACE(hit);
        ASSERT_EQ(black->dir, 0);
        black->Damage(1);
        Tick(black);
        EXPECT_EQ(black->dir, 1);
        EXPECT_EQ(black->look, 0);
        // Flight speed is the base 2 plus the number of hits so far: hit 1 gives 3, hit 5 gives 7.
        EXPECT_EQ(black->vx, 2.0f + static_cast<float>(hit));
        // Away from her chest, as measured where it turned.
        EXPECT_EQ(black->angle, (Chest(black->x, black->y) + 32768) & 0xFFFF);
        // 150 ticks after the turn bring it back to dir 0; the ASSERT at the top of the loop needs
        // this before the next hit.
        for (int i = 0; i < 150; ++i) Tick(black);
        EXPECT_EQ(black->dir, 0) << "back to hunting after 150 frames";
    }
    EXPECT_EQ(black->hp, 1.0f);
}

TEST_F(Angels, TheWhiteGirlLoosesFiveArrowsEachGlintedFiveFramesBefore) {
    // Cast to reach the girl's shot fields; the last argument, p4, is 0, the only value with which
    // the girls shoot.
    Tensi_Girl_siro* girl = static_cast<Tensi_Girl_siro*>(Make(155, 1000.0f, 500.0f, 0, 0.0f, 0, 0));
    PlayerAt(700.0f, 540.0f);  // left of her, within 80 up or down
    // 120 ticks leave her in dir 0; the 121st switches her to shooting.
    for (int i = 0; i < 120; ++i) Tick(girl);
    EXPECT_EQ(girl->dir, 0) << "not before frame 121";
    EXPECT_TRUE(girl->carriesMagic);
    EXPECT_EQ(girl->magicId, 13);
    Tick(girl);
    ASSERT_EQ(girl->dir, 1);
    // With her to the left, the speed is -12, which each arrow's vx matches below.
    EXPECT_EQ(girl->shotSpeed, -12);
    const size_t before = objectManager.objects.size();
    std::vector<int> glints, arrows;
    int lastGlintX = 0, lastGlintY = 0;
    for (int i = 0; i < 250 && girl->dir == 1; ++i) {
        const size_t n = ShotsSince(before).size();
        // A rise in active effects of kind 42 across one tick is taken as a glint made on that
        // tick.
        const int effects = ActiveEffects(42);
        Tick(girl);
        if (ActiveEffects(42) > effects) {
            glints.push_back(girl->frame);
            // The offset is kept from the glint so the arrow five frames later can be checked to
            // leave from the same point.
            lastGlintX = girl->shotOffsetX;
            lastGlintY = girl->shotOffsetY;
        }
        if (ShotsSince(before).size() > n) {
            arrows.push_back(girl->frame);
            const cEnemyObjectBase* arrow = ShotsSince(before).back();
            EXPECT_EQ(arrow->x, girl->x + static_cast<float>(lastGlintX)) << "from the glinted point";
            EXPECT_EQ(arrow->y, girl->y + static_cast<float>(lastGlintY));
            EXPECT_EQ(arrow->dir, 6);
            EXPECT_EQ(arrow->vx, -12.0f);
        }
    }
    // Glints every 30 frames starting at 55, each arrow 5 frames after its glint: 55 to 60 through
    // 175 to 180.
    EXPECT_EQ(glints, (std::vector<int>{55, 85, 115, 145, 175}));
    EXPECT_EQ(arrows, (std::vector<int>{60, 90, 120, 150, 180}));
    EXPECT_EQ(Count("SE/shot_s.wav"), 5);
    EXPECT_EQ(girl->dir, 0) << "back to flying after frame 200";
}

TEST_F(Angels, TheYellowAndBlackGirlsRingEveryThreeHundredFrames) {
    // Shots per ring, their dir, and the angle step between them; 8 times 8192 and 4 times 16384
    // both make a full turn of 65536.
    struct Case {
        int32_t kind;
        size_t perRing;
        int32_t pattern;
        int32_t step;
    };
    for (const Case c : {Case{157, 8, 18, 8192}, Case{158, 4, 35, 16384}}) {
        SCOPED_TRACE(c.kind);
        // Clearing the list first lets ShotsSince(0) count only this girl's shots.
        objectManager.DeleteAll();
        cEnemyObjectBase* girl = Make(c.kind, 1000.0f, 500.0f, 0, 0.0f, 0, 0);
        std::vector<int> ringTicks;
        // These are tick counts, not frame values: the first ring comes on tick 60, then one every
        // 300 ticks.
        for (int t = 1; t <= 700; ++t) {
            const size_t n = ShotsSince(0).size();
            Tick(girl);
            if (ShotsSince(0).size() > n) {
                ringTicks.push_back(t);
                EXPECT_EQ(ShotsSince(0).size() - n, c.perRing);
            }
        }
        EXPECT_EQ(ringTicks, (std::vector<int>{60, 360, 660}));
        // Only the first ring is checked: shot k has angle step times (k + 1).
        const auto shots = ShotsSince(0);
        for (size_t k = 0; k < c.perRing; ++k) {
            EXPECT_EQ(shots[k]->dir, c.pattern);
            EXPECT_EQ(shots[k]->angle, c.step * static_cast<int32_t>(k + 1));
        }
    }
}

// With p4 other than 0: the blue rabbit and the girls do nothing, the black and red rabbits hover
// until hit and then flee or charge, the orange one hunts all the same.
TEST_F(Angels, WithParamFourOtherThanZeroMostAngelsHoverOrDoNothing) {
    // movesUnhit is checked over 100 ticks before any hit, movesOnceHit over 40 ticks after one.
    struct Case {
        int32_t kind;
        bool movesUnhit;
        bool movesOnceHit;
    };
    for (const Case c : {Case{152, false, false}, Case{155, false, false}, Case{156, false, false},
                         Case{157, false, false}, Case{158, false, false}, Case{151, false, true},
                         Case{154, false, true}, Case{153, true, true}}) {
        SCOPED_TRACE(c.kind);
        objectManager.DeleteAll();
        // The last argument 1 is the nonzero p4 under test.
        cEnemyObjectBase* angel = Make(c.kind, 1000.0f, 500.0f, 0, 1.0f, 0, 1);
        // 400 below, out of the orange rabbit's 120 burst range, so it keeps hunting and moves.
        PlayerAt(1000.0f, 900.0f);
        const float x0 = angel->x, y0 = angel->y;
        for (int i = 0; i < 100; ++i) Tick(angel);
        // Exact float comparison: any change of position at all counts as moving.
        EXPECT_EQ(angel->x != x0 || angel->y != y0, c.movesUnhit);
        EXPECT_EQ(ShotsSince(0).size(), 0u);
        if (c.kind != 153) {
            EXPECT_FALSE(angel->carriesMagic) << "the girls' magic only with p4 0";
        }
        // Only the black and red rabbits get the hit check.
        if (c.kind != 151 && c.kind != 154) continue;
        // The black and red rabbits take the hit and leave the spot.
        const float x = angel->x, y = angel->y;
        angel->Damage(1);
        for (int i = 0; i < 40; ++i) Tick(angel);
        EXPECT_EQ(angel->x != x || angel->y != y, c.movesOnceHit);
    }
}

TEST_F(Angels, TheRedRabbitOnceHitChargesFasterAndFasterAlongOneLine) {
    // An angle of 32768 is half a turn, so with speed 1 it flies left, from x 1000 to 999 in one
    // tick.
    cEnemyObjectBase* red = Make(154, 1000.0f, 500.0f, 0, 1.0f, 32768, 0);
    PlayerAt(1000.0f, 800.0f);
    Tick(red);
    EXPECT_EQ(red->x, 999.0f) << "flying left at its speed";
    red->Damage(1);
    Tick(red);
    ASSERT_EQ(red->dir, 1);
    EXPECT_EQ(red->look, 1);
    const int32_t line = red->angle;
    EXPECT_EQ(line, Chest(red->x, red->y)) << "at her chest from where it was hit";
    // Moving her to the origin after the aim shows that the charge never re-aims.
    PlayerAt(0.0f, 0.0f);
    for (int i = 0; i < 200; ++i) Tick(red);
    EXPECT_EQ(red->angle, line) << "it never turns";
    // Its speed grows each tick; after 200 ticks it is within 0.11 of 8.
    EXPECT_NEAR(red->vx, 8.0f, 0.11f);
    EXPECT_EQ(red->dir, 1) << "and never stops";
}

// ---- The sheep ----

// The sheep boss's count: sheep butlers whose tag is exactly the first frame's.
int CountKnockedOut() {
    // A sheep adds one for each frame it carries kTagKnockedOut. Because its next draw changes the
    // tag to kTagCounted, each knocked-out sheep is counted on one frame only.
    int n = 0;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        n += o->kind == HitujiShituji::kKind && o->param3 == HitujiShituji::kTagKnockedOut;
    }
    return n;
}

TEST_F(Angels, EachKnockedOutSheepIsCountedOnceOverTwoHundredFrames) {
    // One stomped, one shot down, one left alone.
    cEnemyObjectBase* stomped = Make(160, 600.0f, 300.0f, 0, 1.0f);
    cEnemyObjectBase* shot = Make(160, 900.0f, 300.0f, 0, -1.0f);
    cEnemyObjectBase* idle = Make(160, 1200.0f, 300.0f, 0, 1.0f);
    PlayerAt(100.0f, 100.0f);
    // One full frame runs before the stomp is set by hand.
    RunFrame();
    stomped->stomped = 1;
    // Resetting frame together with the stomped flag starts its fall from its first frame.
    stomped->frame = 0;
    // A fire bullet placed exactly on the second sheep.
    objectManager.CreatePlayerBullet(shot->x, shot->y, cPlayerBullet::kFire, cPlayerBullet::kFire, 0, 0);
    int counted = 0;
    std::vector<int32_t> stompedTags;
    for (int f = 0; f < 200; ++f) {
        RunFrame();
        // Summed over 200 frames, a total of 2 means each of the two knocked-out sheep was seen
        // with the first tag on exactly one frame.
        counted += CountKnockedOut();
        bool present = false;
        // Compares pointers to find out whether the stomped sheep is still listed before its
        // param3 is read; once it is removed it is no longer read.
        for (const cEnemyObjectBase* o : objectManager.objects) present |= o == stomped;
        // Only changes of tag are recorded, so the vector holds the sequence of distinct tags.
        if (present && (stompedTags.empty() || stompedTags.back() != stomped->param3)) {
            stompedTags.push_back(stomped->param3);
        }
    }
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(stompedTags, (std::vector<int32_t>{HitujiShituji::kTagKnockedOut, HitujiShituji::kTagCounted}))
        << "the tag never returns to the first value";
    for (const cEnemyObjectBase* o : objectManager.objects) {
        EXPECT_NE(o, stomped) << "removed after its fall";
        EXPECT_NE(o, shot) << "removed after its death";
    }
    // The sheep left alone is never tagged.
    EXPECT_EQ(idle->param3, 0);
    EXPECT_EQ(CountKind(100), 2) << "the shot one drops its two coins; the stomped one none";
}

TEST_F(Angels, ThePenLetsOutSheepOnItsScheduleAndNoneWithoutAnInterval) {
    // The pen's interval and start, and the pen frame values on which a sheep appears. For
    // example, interval 60 from 300 gives 300, 360 and 420 within 450 frames; an interval of 0 or
    // below gives none.
    struct Case {
        int32_t interval;
        int32_t start;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {60, 300, {300, 360, 420}},
        {100, 0, {100, 200, 300, 400}},
        {0, 0, {}},
        {-5, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        objectManager.DeleteAll();
        cEnemyObjectBase* pen = Make(161, 1000.0f, 500.0f, 4, -1.0f, c.interval, c.start);
        EXPECT_FALSE(pen->harmful || pen->solid || pen->killable || pen->bounceTop);
        std::vector<int> released;
        for (int f = 1; f <= 450; ++f) {
            const int before = CountKind(HitujiShituji::kKind);
            // Only Update is called, so the release frames recorded from pen->frame come from
            // Update alone.
            pen->Update();
            if (CountKind(HitujiShituji::kKind) > before) released.push_back(pen->frame);
        }
        EXPECT_EQ(released, c.expected);
        EXPECT_EQ(Count("SE/puni.wav"), static_cast<int>(c.expected.size()));
        // Sounds are cleared so that the next case's puni count starts from zero.
        sounds_.clear();
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind != HitujiShituji::kKind) continue;
            EXPECT_EQ(o->x, pen->x + 20.0f);
            EXPECT_EQ(o->y, pen->y);
            EXPECT_EQ(o->dir, 4) << "the pen's own state";
            // Each released sheep gets one of three leftward speeds.
            EXPECT_TRUE(o->vx == -1.0f || o->vx == -2.0f || o->vx == -3.0f) << o->vx;
        }
    }
}

TEST_F(Angels, AWaitingSheepStandsStillUntilSheIsNear) {
    cEnemyObjectBase* sheep = Make(160, 1000.0f, 500.0f, HitujiShituji::kWaiting, -1.0f);
    PlayerAt(1200.0f, 500.0f);
    for (int i = 0; i < 50; ++i) Tick(sheep);
    EXPECT_EQ(sheep->dir, HitujiShituji::kWaiting);
    EXPECT_EQ(sheep->x, 1000.0f);
    EXPECT_EQ(sheep->y, 500.0f);
    // At 200 away it stays waiting; at 199 the next tick sets it walking.
    PlayerAt(1199.0f, 500.0f);
    Tick(sheep);
    EXPECT_EQ(sheep->dir, HitujiShituji::kWalking);
}

TEST_F(Angels, TheSheepsPoseFollowsItsSpeedAndFooting) {
    // look is set to before, Move runs, and after is the pose expected; row is the source y the
    // sprite is drawn from. At rest, pose 2 on the ground becomes 0 and pose 3 in the air becomes
    // 1. Moving on the ground gives 2 or 3; in the air, rising gives 4 or 5, level 6, falling 7,
    // the even pose going right.
    struct Case {
        float vx, vy;
        bool ground;
        int32_t before, after;
        float row;  // the drawn row of the pose
    };
    const Case cases[] = {
        {0.0f, 0.0f, true, 2, 0, 160.0f},    {0.0f, 0.0f, false, 3, 1, 0.0f},
        {0.0f, 0.0f, true, 3, 3, 32.0f},     {0.0f, 0.0f, false, 2, 2, 192.0f},
        {1.0f, 0.0f, true, 0, 2, 192.0f},    {-1.0f, 0.0f, true, 0, 3, 32.0f},
        {1.0f, -1.0f, false, 0, 4, 256.0f},  {-1.0f, -1.0f, false, 0, 5, 96.0f},
        {1.0f, 0.0f, false, 0, 6, 256.0f},   {-1.0f, 2.0f, false, 0, 7, 96.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vx << " " << c.vy << " " << c.ground << " " << c.before);
        objectManager.DeleteAll();
        cEnemyObjectBase* sheep = Make(160, 1000.0f, 500.0f, HitujiShituji::kWaiting);
        // She is far away so the waiting state does not change during Move.
        PlayerAt(5000.0f, 500.0f);
        sheep->frame = 10;
        sheep->vx = c.vx;
        sheep->vy = c.vy;
        sheep->onGround = c.ground;
        sheep->look = c.before;
        // Only Move is called, so nothing but the pose choice runs.
        sheep->Move();
        EXPECT_EQ(sheep->look, c.after);
        // Clearing the drawn list leaves exactly the one draw from DrawSprite to check.
        Drawn().clear();
        sheep->DrawSprite();
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(Drawn()[0].src.y, c.row);
    }
    // Knocked out by a shot: pose 8 or 9 and the tag, from the drawing.
    cEnemyObjectBase* sheep = Make(160, 1000.0f, 500.0f);
    // With hp 0 and a rightward speed, the draw picks pose 8 and sets the knocked-out tag.
    sheep->hp = 0.0f;
    sheep->vx = 2.0f;
    sheep->DrawSprite();
    EXPECT_EQ(sheep->look, 8);
    EXPECT_EQ(sheep->param3, HitujiShituji::kTagKnockedOut);
    // The second draw moves the tag on, which is why CountKnockedOut sees each sheep once.
    sheep->DrawSprite();
    EXPECT_EQ(sheep->param3, HitujiShituji::kTagCounted);
}

TEST_F(Angels, ASheepEasesToItsSpeedFromRest) {
    cEnemyObjectBase* sheep = Make(160, 1000.0f, 500.0f, HitujiShituji::kWalking, -0.35f);
    PlayerAt(5000.0f, 500.0f);
    Tick(sheep);
    // The speed steps 0.1 per tick toward the target: -0.1, -0.2, -0.3, then -0.35 rather than
    // -0.4.
    EXPECT_FLOAT_EQ(sheep->vx, -0.1f) << "it starts from rest";
    Tick(sheep);
    EXPECT_FLOAT_EQ(sheep->vx, -0.2f);
    Tick(sheep);
    Tick(sheep);
    EXPECT_FLOAT_EQ(sheep->vx, -0.35f) << "and stops at the speed it was given";
}

}  // namespace
