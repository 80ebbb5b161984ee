// The enemy shots' motions and looks that the pattern table alone does not show: the two waves, the two
// homing modes, the spinning bar (look 4) and the doubling flare (look 14), the pushing field that homes,
// and the lance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/objects/bullets/EnemyBullet.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

class ShotEdges : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        mapBase.width = 1000000;
        mapBase.height = 1000000;
        player.lastX = player.x = 100000.0f;  // far away unless a case places her
        player.lastY = player.y = 100000.0f;
    }

    static cEnemyObjectBase* Shoot(int32_t kind, float x, float y, int32_t p1, float speed, int32_t direction,
                                   int32_t p4 = 0) {
        objectManager.CreateObject(x, y, kind, p1, speed, direction, p4);
        return Last();
    }

    // One frame as stage play runs an object: update, step, draw.
    static void Frame(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
        o->DrawFrame();
    }

    // The turn between two 16-bit angles, -32768 to 32767.
    static int32_t Turn(int32_t from, int32_t to) {
        int32_t d = (to - from) % 65536;
        if (d < -32768) d += 65536;
        if (d >= 32768) d -= 65536;
        return d;
    }

    static int32_t Heading(const cEnemyObjectBase& o, float x0, float y0) {
        return static_cast<int32_t>(std::lround(std::atan2(o.y - y0, o.x - x0) / (2.0 * M_PI) * 65536.0));
    }
};

// Mode 1 advances across by its speed and waves up and down by |speed| along the turning angle; mode 9
// is the same turned a quarter: down by its speed, waving sideways.
TEST_F(ShotEdges, WavesAdvanceByTheirSpeedAndSwingBackAfterAFullTurn) {
    struct Case {
        int32_t pattern;
        float speed;
        bool across;
    };
    for (const Case& c : {Case{2, 3.0f, true}, Case{2, -3.0f, true}, Case{17, 2.0f, true}, Case{27, 3.0f, false},
                          Case{27, -3.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " speed " << c.speed);
        cEnemyObjectBase* shot = Shoot(400, 5000.0f, 5000.0f, c.pattern, c.speed, 2048);
        float along0 = 5000.0f, side0 = 5000.0f, furthest = 0.0f;
        for (int f = 1; f <= 32; ++f) {
            const float along = c.across ? shot->x : shot->y;
            Frame(shot);
            const float now = c.across ? shot->x : shot->y;
            ASSERT_FLOAT_EQ(now - along, c.speed) << "frame " << f;
            const float side = (c.across ? shot->y : shot->x) - side0;
            furthest = std::max(furthest, std::fabs(side));
            if (f == 4) {
                // It first swings down (across) or right (down), whichever way it travels.
                EXPECT_GT(side, 1.5f * std::fabs(c.speed));
            }
        }
        EXPECT_FLOAT_EQ((c.across ? shot->x : shot->y) - along0, 32.0f * c.speed);
        EXPECT_NEAR((c.across ? shot->y : shot->x), side0, 0.05f) << "back on its line after 32 steps of 2048";
        // Steps of 2048 from 4096 on: sines add up to 9.96 times |speed| at their widest, cosines
        // (swinging right, then further left) to 6.56 times.
        const float widest = c.across ? 9.958f : 6.557f;
        EXPECT_NEAR(furthest, widest * std::fabs(c.speed), 0.05f * std::fabs(c.speed));
        shot->remove = 1;
    }
}

// Mode 2 turns toward her by 200 a frame and flies on at its speed; mode 10 does the same for 79 frames,
// then keeps its heading wherever she goes.
TEST_F(ShotEdges, HomingShotsTurnTwoHundredAFrameTowardHer) {
    for (const int32_t pattern : {3, 25, 35}) {
        SCOPED_TRACE(testing::Message() << "pattern " << pattern);
        player.lastX = 1000.0f;
        player.lastY = 1600.0f;  // straight below the shot's start
        cEnemyObjectBase* shot = Shoot(400, 1000.0f, 1000.0f, pattern, 2.0f, 0);
        int32_t heading = 0;
        for (int f = 1; f <= 70; ++f) {
            const float x0 = shot->x, y0 = shot->y;
            Frame(shot);
            const int32_t now = Heading(*shot, x0, y0);
            EXPECT_NEAR(std::hypot(shot->x - x0, shot->y - y0), 2.0f, 1e-3f) << "frame " << f;
            EXPECT_NEAR(Turn(heading, now), 200, 20) << "turned toward her, frame " << f;
            heading = now;
        }
        // 70 x 200 = 14000 of the 16384 toward her.
        EXPECT_NEAR(heading, 14000, 60);
        for (int f = 71; f <= 79; ++f) Frame(shot);
        if (pattern == 35) {
            // From frame 80 it flies straight: she moves away and it does not follow.
            player.lastX = -5000.0f;
            const float x0 = shot->x, y0 = shot->y;
            Frame(shot);
            const int32_t fixed = Heading(*shot, x0, y0);
            for (int f = 81; f <= 200; ++f) {
                const float x1 = shot->x, y1 = shot->y;
                Frame(shot);
                ASSERT_NEAR(Turn(fixed, Heading(*shot, x1, y1)), 0, 20) << "frame " << f;
            }
        } else {
            // It keeps homing: she jumps far left and it swings round to her.
            player.lastX = -5000.0f;
            player.lastY = shot->y;
            for (int f = 0; f < 200; ++f) Frame(shot);
            const float x0 = shot->x, y0 = shot->y;
            Frame(shot);
            EXPECT_LT(std::abs(Turn(32768, Heading(*shot, x0, y0))), 400) << "now heading left at her";
        }
        shot->remove = 1;
    }
}

// Look 4 lies flat along its flight, starts turning by 100 a frame from frame 40 (not while the game
// stands still) and trails a spark every frame.
TEST_F(ShotEdges, SpinningBarTurnsFromFrameFortyUnlessTheGameStandsStill) {
    struct Case {
        float speed;
        int32_t start;
        int32_t step;
    };
    for (const Case& c : {Case{2.0f, 0, 100}, Case{-2.0f, 32768, -100}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        Drawn().clear();
        cEnemyObjectBase* shot = Shoot(400, 5000.0f, 5000.0f, 6, c.speed, 0);
        int sparks = 0;
        for (int f = 1; f <= 60; ++f) {
            const int before = ActiveEffects(36);
            stagePlay.pauseOpen = (f >= 50 && f < 55) ? 1 : 0;
            Frame(shot);
            sparks += ActiveEffects(36) - before;
            ASSERT_FALSE(Drawn().empty());
            const StageQuad& q = Drawn().back();
            EXPECT_EQ(q.slot, 35);
            EXPECT_FLOAT_EQ(q.src.x, 444.0f);
            EXPECT_FLOAT_EQ(q.dst.w, 84.0f);
            EXPECT_FLOAT_EQ(q.dst.h, 23.0f);
            EXPECT_EQ(q.color >> 24, 230u);
            const int32_t turned = f < 40 ? 0 : (std::min(f, 49) - 39 + std::max(0, f - 54)) * c.step;
            EXPECT_EQ(Turn(c.start, q.angle), turned) << "frame " << f;
        }
        stagePlay.pauseOpen = 0;
        EXPECT_EQ(sparks, 60) << "a spark every frame";
        shot->remove = 1;
    }
}

// Look 14 grows by 8 a frame and fades by 14, flies at twice its speed, and lasts 15 frames.
TEST_F(ShotEdges, FlareFliesAtTwiceItsSpeedGrowingAndFadingForFifteenFrames) {
    Drawn().clear();
    cEnemyObjectBase* shot = Shoot(400, 5000.0f, 5000.0f, 19, 3.0f, 16384);
    for (int f = 1; f <= 15; ++f) {
        const float y = shot->y;
        Frame(shot);
        EXPECT_NEAR(shot->y - y, 6.0f, 1e-3f) << "frame " << f;
        EXPECT_NEAR(shot->x, 5000.0f, 1e-3f);
        const StageQuad& q = Drawn().back();
        EXPECT_EQ(q.slot, 35);
        EXPECT_FLOAT_EQ(q.dst.w, 8.0f * f + 20.0f);
        EXPECT_EQ(q.color >> 24, static_cast<uint32_t>(240 - 14 * f));
        EXPECT_EQ(q.angle, 16384);
        EXPECT_EQ(shot->remove, f == 15 ? 1 : 0) << "frame " << f;
    }
}

// The pushing field homes on her by 1400 a frame unless p4 is 1, when it flies straight.
TEST_F(ShotEdges, PushingFieldHomesUnlessToldToFlyStraight) {
    player.lastX = 1000.0f;
    player.lastY = 3000.0f;
    cEnemyObjectBase* homing = Shoot(412, 1000.0f, 1000.0f, 0, 3.0f, 0, 0);
    cEnemyObjectBase* straight = Shoot(412, 1000.0f, 1000.0f, 0, 3.0f, 0, 1);
    int32_t heading = 0;
    for (int f = 1; f <= 11; ++f) {
        const float x0 = homing->x, y0 = homing->y;
        Frame(homing);
        const int32_t now = Heading(*homing, x0, y0);
        EXPECT_NEAR(Turn(heading, now), 1400, 20) << "frame " << f;
        heading = now;
        Frame(straight);
        EXPECT_NEAR(straight->y, 1000.0f, 1e-3f);
        EXPECT_NEAR(straight->x, 1000.0f + 3.0f * f, 1e-3f);
    }
    // Past her direction it weaves about it.
    for (int f = 0; f < 20; ++f) {
        const float x0 = homing->x, y0 = homing->y;
        Frame(homing);
        EXPECT_LT(std::abs(Turn(16384, Heading(*homing, x0, y0))), 1500);
    }
}

// The lance flies straight, sheds a spark backward every frame, keeps its long box round it, is drawn
// along its flight and lasts 600 frames.
TEST_F(ShotEdges, LanceFliesStraightShedsSparksAndLastsSixHundredFrames) {
    Drawn().clear();
    const int32_t angle = 8192;
    cEnemyObjectBase* lance = Shoot(419, 5000.0f, 5000.0f, 0, 4.0f, angle);
    ASSERT_EQ(lance->kind, 419);
    for (int f = 1; f <= 600; ++f) {
        const float x0 = lance->x, y0 = lance->y;
        for (auto* e : objectManager.effects) e->active = 0;
        Frame(lance);
        ASSERT_NEAR(lance->x - x0, 4.0f * std::cos(M_PI / 4), 0.01f) << "frame " << f;
        ASSERT_NEAR(lance->y - y0, 4.0f * std::sin(M_PI / 4), 0.01f) << "frame " << f;
        EXPECT_FLOAT_EQ(lance->boxLeft, lance->x - 90.0f);
        EXPECT_FLOAT_EQ(lance->boxBottom, lance->y + 25.0f);
        int sparks = 0;
        for (auto* e : objectManager.effects) {
            if (!e->active || e->kind != 64) continue;
            ++sparks;
            EXPECT_EQ(e->subKind, 5);
            const int32_t back = Turn(angle + 30000, e->angle);
            EXPECT_GE(back, 0);
            EXPECT_LT(back, 5400);
        }
        ASSERT_EQ(sparks, 1) << "frame " << f;
        const StageQuad& q = Drawn().back();
        EXPECT_EQ(q.slot, 46);
        EXPECT_FLOAT_EQ(q.src.x, 161.0f);
        EXPECT_FLOAT_EQ(q.src.w, 297.0f);
        EXPECT_FLOAT_EQ(q.dst.w, 297.0f);
        EXPECT_EQ(q.angle, angle);
        ASSERT_EQ(lance->remove, f == 600 ? 1 : 0) << "frame " << f;
    }
}

}  // namespace
