// The desert and snow enemies' timelines: the cactus's wake by direction and its arm's lengths, the
// sand monster's and the snow monster's volleys, the snow child's rings, the antlion's rise, the
// desert bird's start, the icicles, and the snowball's rolling, trail and meeting with her.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/VelaMath.h"
#include "game/core/cPlayerBullet.h"
#include "game/objects/desert/SabakuArijigoku.h"
#include "game/objects/desert/SabakuSaboten.h"
#include "game/objects/desert/SabakuTori.h"
#include "game/objects/snow/Turara.h"
#include "game/objects/snow/Yukidama.h"
#include "game/objects/snow/Yukinko.h"
#include "tests/game/objects/GoalsWorld.h"

namespace {

class DesertSnow : public GoalsWorld {
  protected:
    static void Tick(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
    }
    // Her last position and a standing box around (x, y).
    static void HerAt(float x, float y) {
        PlayerAt(x, y);
        player.x = x;
        player.y = y;
        player.UpdateHitBox();
    }
    // The enemy shots made so far: (pattern, speed, direction, p4).
    struct ShotMade {
        int32_t pattern;
        float speed;
        int32_t angle;
        int32_t p4;
    };
    static std::vector<ShotMade> Shots() {
        std::vector<ShotMade> out;
        for (const cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind == 400) out.push_back({o->dir, o->spawnSpeed, o->param3, o->param4});
        }
        return out;
    }
    // The frames (counted from 1) on which the object made an enemy shot.
    static std::vector<int> ShotFrames(cEnemyObjectBase* o, int frames) {
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i) {
            const size_t before = Shots().size();
            Tick(o);
            if (Shots().size() > before) at.push_back(i);
        }
        return at;
    }
    // A row of solid chips whose top is at `top`, cells `from` to `to`.
    static void Floor(float top, int from, int to) {
        for (int c = from; c < to; ++c) objectManager.CreateMapHitObject(1, 40.0f * c - 20.0f, top + 20.0f);
    }
    static int TrailShots() {
        int n = 0;
        for (const cPlayerBullet* b : objectManager.playerBullets) n += b->active && b->kind == Yukidama::kTrailShot;
        return n;
    }
};

// ---- The cactus ----

TEST_F(DesertSnow, CactusWakesByHerDistanceAcrossOrUpAndDownByDirection) {
    struct Case {
        int32_t kind;  // 87 down, 88 left, 89 right, 90 up
        float dx, dy;  // her offset from it
        bool wakes;
    };
    const Case cases[] = {
        {87, 199.0f, 1000.0f, true},  {87, 200.0f, 0.0f, false}, {90, -199.0f, 0.0f, true},
        {88, 2000.0f, 399.0f, true},  {89, 0.0f, 400.0f, false}, {89, 3000.0f, -399.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.dx << ", " << c.dy);
        cEnemyObjectBase* o = Make(c.kind, 1000.0f, 1000.0f);
        ASSERT_EQ(o->dir, 2 * (c.kind - 87) + 2);
        ASSERT_EQ(o->y, 1000.0f) << "placed without the raise";
        HerAt(1000.0f + c.dx, 1000.0f + c.dy);
        // The counter runs at two a frame and must pass 60: the 31st frame wakes it.
        for (int i = 0; i < 30; ++i) Tick(o);
        EXPECT_EQ(o->param3, 0);
        Tick(o);
        EXPECT_EQ(o->param3, c.wakes ? 1 : 0);
        EXPECT_EQ(static_cast<SabakuSaboten*>(o)->extended, c.wakes ? 1 : 0);
    }
}

TEST_F(DesertSnow, CactusArmGrowsTwoAFrameForNinetyOneFramesThenDrawsBack) {
    auto* o = static_cast<SabakuSaboten*>(Make(87, 1000.0f, 1000.0f));
    HerAt(1000.0f, 1100.0f);
    while (o->param3 == 0) Tick(o);
    EXPECT_EQ(o->Length(), SabakuSaboten::kShortest) << "the waking frame";
    std::vector<int32_t> lengths;
    while (o->param3 == 1) {
        Tick(o);
        lengths.push_back(o->Length());
    }
    // Counter 2, 4, ... 182: every one of those frames grows the arm; the last also turns the phase.
    ASSERT_EQ(lengths.size(), 91u);
    for (size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], 42 + 2 * static_cast<int32_t>(i)) << i;
    EXPECT_EQ(o->halfWidth, 10);
    // Its box: 10 either side, from 20 above its centre down to the arm's end.
    EXPECT_EQ(o->boxLeft, 990.0f);
    EXPECT_EQ(o->boxRight, 1010.0f);
    EXPECT_EQ(o->boxTop, 980.0f);
    EXPECT_EQ(o->boxBottom, 1000.0f + 222.0f);
    int frames = 0;
    while (o->param3 == 2) {
        Tick(o);
        ++frames;
    }
    EXPECT_EQ(frames, 91);
    EXPECT_EQ(o->Length(), SabakuSaboten::kShortest);
    EXPECT_EQ(o->extended, 0);

    // A sideways arm keeps its box from 20 behind its centre to the arm's end along x.
    auto* right = static_cast<SabakuSaboten*>(Make(89, 500.0f, 500.0f));
    HerAt(2000.0f, 500.0f);
    for (int i = 0; i < 41; ++i) Tick(right);
    ASSERT_EQ(right->param3, 1);
    EXPECT_EQ(right->boxLeft, 480.0f);
    EXPECT_EQ(right->boxRight, 500.0f + static_cast<float>(right->Length()));
    EXPECT_EQ(right->boxTop, 490.0f);
    EXPECT_EQ(right->boxBottom, 510.0f);
}

// ---- Volleys ----

TEST_F(DesertSnow, SandMonsterSpitsOnFramesFiveAndThirtyOfItsAttackByP4) {
    for (int32_t p4 : {0, 1}) {
        SCOPED_TRACE(p4);
        objectManager.DeleteAll();
        objectManager.CreateMapHitObject(1, 1000.0f, 1040.0f);  // the floor under it
        cEnemyObjectBase* o = Make(84, 1000.0f, 1000.0f, 0, 0.0f, 0, p4);
        HerAt(800.0f, 1000.0f + 200.0f);  // left of it, below, 200 across
        // It rests 160 frames first, then attacks: shots on its frames 5 and 30.
        const std::vector<int> at = ShotFrames(o, 161 + 181 + 1);
        ASSERT_EQ(at, (std::vector<int>{166, 191})) << "after 161 resting frames";
        EXPECT_EQ(o->dir, 0) << "resting again after frame 180";
        const auto shots = Shots();
        for (const ShotMade& s : shots) {
            EXPECT_EQ(s.pattern, 1);
            if (p4 == 0) {
                EXPECT_EQ(s.speed, -4.0f) << "sideways toward her";
                EXPECT_EQ(s.angle, 0);
            } else {
                EXPECT_EQ(s.speed, 4.0f);
                EXPECT_EQ(s.angle, VelaMath::Atan2(-200.0f, 200.0f)) << "aimed at her";
            }
        }
    }
    // Out of reach (300 across) it never attacks.
    objectManager.DeleteAll();
    cEnemyObjectBase* far = Make(83, 1000.0f, 1000.0f);
    HerAt(1300.0f, 1000.0f);
    EXPECT_TRUE(ShotFrames(far, 400).empty());
}

TEST_F(DesertSnow, SnowMonsterVolleysByP4) {
    struct Case {
        int32_t p4;
        int32_t pattern;
        size_t shots;
        int first, last, rest;
    };
    for (const Case& c : {Case{0, 17, 17, 35, 115, 240}, Case{1, 4, 13, 35, 95, 230}}) {
        SCOPED_TRACE(c.p4);
        objectManager.DeleteAll();
        cEnemyObjectBase* o = Make(107, 1000.0f, 1000.0f, 0, 0.0f, 0, c.p4);
        EXPECT_EQ(o->carriesMagic, 1);
        EXPECT_EQ(o->magicId, 3);
        HerAt(1200.0f, 900.0f);
        for (int i = 0; i < 141; ++i) Tick(o);
        ASSERT_EQ(o->dir, 1) << "wakes after 140 frames";
        const std::vector<int> at = ShotFrames(o, c.rest + 1);
        ASSERT_EQ(at.size(), c.shots);
        EXPECT_EQ(at.front(), c.first);
        EXPECT_EQ(at.back(), c.last);
        for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 5);
        EXPECT_EQ(o->dir, 0) << "rests after its last frame";
        EXPECT_EQ(o->x, 1000.0f) << "never moves";
        for (const ShotMade& s : Shots()) {
            EXPECT_EQ(s.pattern, c.pattern);
            EXPECT_EQ(s.p4, 800);
            if (c.p4 == 0) {
                EXPECT_EQ(s.speed, 3.0f) << "she is to its right";
                EXPECT_EQ(s.angle, 800);
            } else {
                EXPECT_EQ(s.angle, VelaMath::Atan2(200.0f, -100.0f)) << "aimed on frame 20";
            }
        }
    }
}

TEST_F(DesertSnow, SnowChildThrowsTurningRingsOfSixWhileStopped) {
    Floor(1020.0f, 20, 40);
    cEnemyObjectBase* o = Make(106, 1000.0f, 1000.0f, 0, -1.0f, 0, 1);
    HerAt(1100.0f, 1000.0f);
    for (int i = 0; i < 81; ++i) Tick(o);
    ASSERT_EQ(o->dir, 1) << "stops after 80 frames with her near";
    const float stoppedAt = o->x;
    const std::vector<int> at = ShotFrames(o, 60);
    EXPECT_EQ(at, (std::vector<int>{30, 40, 50, 60}));
    EXPECT_EQ(o->dir, 0);
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), 24u);
    for (size_t v = 0; v < 4; ++v) {
        const int32_t frame = at[v];
        for (int32_t k = 1; k <= 6; ++k) {
            const ShotMade& s = shots[v * 6 + static_cast<size_t>(k - 1)];
            EXPECT_EQ(s.pattern, 4);
            EXPECT_EQ(s.speed, 3.0f);
            EXPECT_EQ(s.angle, 500 * frame + k * Yukinko::kRingStep) << "no shot at 500 x frame itself";
        }
    }
    // Stopped, it drifts on at the speed it had, without speeding up.
    EXPECT_NEAR(o->x, stoppedAt + 60.0f * o->vx, 1e-3f);
    EXPECT_EQ(o->y, 1000.0f) << "on the floor";
}

TEST_F(DesertSnow, SnowChildSpeedsUpTowardHerSideUpToItsPlacedSpeed) {
    auto* o = static_cast<Yukinko*>(Make(105, 1000.0f, 1000.0f, 0, -1.0f));
    HerAt(1500.0f, 1000.0f);  // to its right, though it was placed heading left
    Tick(o);
    EXPECT_EQ(o->topSpeed, -1.0f);
    EXPECT_EQ(o->param3, 1);
    EXPECT_NEAR(o->vx, -0.95f, 1e-5f);
    for (int i = 0; i < 60; ++i) Tick(o);
    EXPECT_EQ(o->vx, 1.0f) << "turned toward her, no faster than its placed speed";
    EXPECT_EQ(o->y, 1000.0f + 61.0f * 4.0f) << "falling at a constant 4 where no floor stops it";
}

// ---- Antlion, bird ----

TEST_F(DesertSnow, AntlionRisesWhileSheIsNearAndSinksAfterShesGone) {
    auto* o = static_cast<SabakuArijigoku*>(Make(86, 1000.0f, 1000.0f));
    HerAt(1150.0f, 1000.0f);
    for (int i = 0; i < 120; ++i) Tick(o);
    EXPECT_EQ(o->rise, 0) << "waits 120 frames first";
    for (int i = 0; i < 30; ++i) Tick(o);
    EXPECT_EQ(o->rise, 60);
    EXPECT_EQ(o->y, 940.0f);
    EXPECT_EQ(o->boxTop, 980.0f) << "its box stays where it was placed";
    for (int i = 0; i < 400; ++i) {
        Tick(o);
        ASSERT_EQ(o->rise, 60) << "up while she stays near, frame " << i;
    }
    HerAt(1200.0f, 1000.0f);  // 200 across: gone
    int up = 0;
    while (o->dir == 1 && up < 200) {
        Tick(o);
        ++up;
    }
    EXPECT_LE(up, 121) << "at most its 120 frames up";
    EXPECT_EQ(o->dir, 2);
    for (int i = 0; i < 30; ++i) Tick(o);
    EXPECT_EQ(o->rise, 0);
    EXPECT_EQ(o->y, 1000.0f);
}

TEST_F(DesertSnow, DesertBirdAimsWhereSheStoodAndSpeedsUpFromRest) {
    auto* o = static_cast<SabakuTori*>(Make(82, 1000.0f, 1000.0f, 0, 2.0f));
    HerAt(700.0f, 1300.0f);  // down and to the left, at 45 degrees
    Tick(o);
    EXPECT_EQ(o->topSpeed, 2.0f);
    EXPECT_EQ(o->angle, VelaMath::Atan2(-300.0f, 300.0f));
    EXPECT_NEAR(o->vx, 0.05f, 1e-6f);
    HerAt(2000.0f, 0.0f);  // she moves: it keeps its line
    for (int i = 0; i < 100; ++i) Tick(o);
    EXPECT_NEAR(o->vx, 2.0f, 0.05f);
    EXPECT_EQ(o->angle, VelaMath::Atan2(-300.0f, 300.0f));
    EXPECT_LT(o->x, 1000.0f);
    EXPECT_GT(o->y, 1000.0f);
    EXPECT_NEAR(1000.0f - o->x, o->y - 1000.0f, 0.5f);
}

// ---- Icicles ----

TEST_F(DesertSnow, OnlyTheFallingIcicleWakesTremblesAndFalls) {
    cEnemyObjectBase* hanging = Make(110, 1000.0f, 1000.0f);
    cEnemyObjectBase* falling = Make(111, 2000.0f, 1000.0f);
    const float y0 = falling->y;
    HerAt(1000.0f, 1200.0f);
    for (int i = 0; i < 300; ++i) Tick(hanging);
    EXPECT_EQ(hanging->y, y0) << "110 never falls, even with her beneath";
    EXPECT_EQ(hanging->dir, 0);

    HerAt(2079.0f, 1200.0f);
    Tick(falling);
    ASSERT_EQ(falling->dir, 2) << "within 80 across";
    EXPECT_EQ(falling->carriesMagic, 1);
    EXPECT_EQ(falling->magicId, 3);
    std::vector<float> xs;
    for (int f = 1; f <= 50; ++f) {
        Tick(falling);
        xs.push_back(falling->x);
        EXPECT_EQ(falling->y, y0) << "trembling in place, frame " << f;
    }
    // +2 on multiples of 4, -2 two frames later.
    EXPECT_EQ(xs[0], 2000.0f);
    EXPECT_EQ(xs[1], 1998.0f);
    EXPECT_EQ(xs[3], 2000.0f);
    EXPECT_EQ(xs[5], 1998.0f);
    Tick(falling);
    EXPECT_NEAR(falling->vy, 0.2f, 1e-6f);
    EXPECT_NEAR(falling->y, y0 + 0.2f, 1e-4f);
    EXPECT_EQ(falling->boxTop, falling->y - 29.0f) << "its box follows it";
    for (int i = 0; i < 100; ++i) Tick(falling);
    EXPECT_GE(falling->vy, 8.0f - 1e-4f);
    EXPECT_LT(falling->vy, 8.2f) << "no faster once at 8";
}

// ---- The snowball ----

TEST_F(DesertSnow, SnowballLeavesATrailOnlyAboveOnePixelAFrame) {
    struct Case {
        float speed;
        int shots;
    };
    // Friction takes 0.05 a frame; shots fall on frames 3, 6, 9 while faster than 1.0.
    for (const Case& c : {Case{1.0f, 0}, Case{1.05f, 0}, Case{1.5f, 3}, Case{-1.5f, 3}}) {
        SCOPED_TRACE(c.speed);
        for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
        cEnemyObjectBase* o = Make(112, 1000.0f, 1000.0f, 0, c.speed);
        HerAt(3000.0f, 100.0f);
        for (int i = 0; i < 12; ++i) o->Update();
        EXPECT_EQ(TrailShots(), c.shots);
    }
}

TEST_F(DesertSnow, SnowballRollsToAStopAndTurnsWithItsSpeed) {
    cEnemyObjectBase* o = Make(112, 1000.0f, 1000.0f, 0, 0.5f);
    o->Update();
    EXPECT_NEAR(o->vx, 0.45f, 1e-6f);
    EXPECT_EQ(o->spin, 180) << "0.45 x 400";
    for (int i = 0; i < 20; ++i) o->Update();
    EXPECT_EQ(o->vx, 0.0f);
}

// The ball on a floor chip row, resting; her box beside or on it.
class Snowball : public DesertSnow {
  protected:
    void SetUp() override {
        DesertSnow::SetUp();
        Floor(1000.0f, 20, 40);
        ball = Make(112, 1000.0f, 980.0f);  // raised 16 onto the floor at 1000
        for (int i = 0; i < 5; ++i) Tick(ball);
        ASSERT_EQ(ball->y + 36.0f, 1000.0f) << "resting on the floor";
    }
    cEnemyObjectBase* ball = nullptr;
};

TEST_F(DesertSnow, SnowballPushCutsHerSpeedToAFifthAboveOne) {
    for (cEnemyObjectBase* o : objectManager.objects) o->remove = 1;
    // Not on a floor: only the push matters.
    cEnemyObjectBase* o = Make(112, 1000.0f, 500.0f);
    o->vy = -1.0f;  // rising: no rolling friction this frame
    HerAt(o->x - 36.0f - 10.0f, o->y);
    player.vx = 3.0f;
    Tick(o);
    EXPECT_NEAR(player.vx, 0.6f, 1e-6f);
    EXPECT_NEAR(o->vx, 0.6f, 1e-6f);
}

TEST_F(Snowball, SheStandsOnItAndItRollsTowardUnderHerFeet) {
    HerAt(ball->x + 10.0f, ball->boxTop - 30.0f);
    player.y += 3.0f;  // a little fall into it this frame
    player.UpdateHitBox();
    Tick(ball);
    EXPECT_EQ(player.y, ball->boxTop - 30.0f) << "put on its top";
    EXPECT_EQ(player.onGround, 1);
    EXPECT_NEAR(ball->vx, 0.2f, 1e-6f) << "toward under her feet, she being right of its centre";
    // A fast ball is reined into 3.5 while she rides it.
    ball->vx = 5.0f;
    HerAt(ball->x - 10.0f, ball->boxTop - 30.0f);
    Tick(ball);
    EXPECT_NEAR(ball->vx, 5.0f - 0.05f - 0.2002f - 0.2f, 1e-4f);
}

TEST_F(Snowball, AgainstAWallItPushesHerBackOutAtTwo) {
    objectManager.CreateMapHitObject(1, ball->x + 36.0f + 18.0f, ball->y);  // a wall into its right side
    HerAt(ball->x - 36.0f - 8.0f, ball->y + 6.0f);
    player.vx = 0.5f;
    Tick(ball);
    EXPECT_EQ(ball->hitWall, 1);
    EXPECT_EQ(player.vx, -2.0f);
    EXPECT_EQ(player.x, ball->x - 36.0f - static_cast<float>(player.halfWidth));
}

TEST_F(Snowball, SheIsNeverLeftInsideItAndIsCarriedWhileTheyOverlap) {
    ball->vx = -2.0f;
    HerAt(ball->x - 5.0f, ball->y + 6.0f);  // her centre inside it, standing still
    Tick(ball);
    // Out 6 past its nearer (left) side, then carried by its speed while the boxes still overlap.
    EXPECT_EQ(player.x, ball->boxLeft - 6.0f + ball->vx);
    EXPECT_NEAR(player.hitLeft, player.x - 12.0f, 1e-4f);
}

}  // namespace
