// The generic enemy shot: what each pattern moves and looks like, how long it lives, the wall crawler
// on a small block of chips, the lightning's zig-zag and the growing, sinking and dropping modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/core/cMapHitObjectBase.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

class Bullets : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        // Far from every edge, so nothing but the shot's own rules removes it.
        mapBase.width = 1000000;
        mapBase.height = 1000000;
    }

    static EnemyBullet* Shoot(float x, float y, int32_t pattern, float speed, int32_t direction, int32_t p4) {
        objectManager.CreateObject(x, y, EnemyBullet::kKind, pattern, speed, direction, p4);
        auto* shot = dynamic_cast<EnemyBullet*>(Last());
        EXPECT_NE(shot, nullptr) << "kind 400 makes an EnemyBullet";
        return shot;
    }

    // One frame of the shot as stage play runs it, the draw seeing the frame the update counted.
    static void Frame(cEnemyObjectBase* o) {
        o->Update();
        o->Step();
        o->DrawFrame();
    }

    // Frames until the shot is flagged for removal; 0 when it outlives `limit`.
    static int32_t Lifetime(cEnemyObjectBase* o, int32_t limit) {
        for (int32_t f = 1; f <= limit; ++f) {
            Frame(o);
            if (o->remove) return o->frame;
        }
        return 0;
    }

    static uint32_t AlphaOf(const StageQuad& q) { return q.color >> 24; }
};

struct PatternCase {
    int32_t pattern;
    int32_t mode;
    int32_t look;
    int32_t radius;  // after the first draw
    int32_t slot;    // sheet drawn from; -1 for none
    int32_t life;    // with p4 0; 0 = not removed
    int32_t lifeP4;  // with p4 777
};

constexpr int32_t kP4 = 777;

// Mode 2 removes its shot above frame 600 whatever the look says.
const PatternCase kPatternCases[] = {
    {0, 0, 0, 20, -1, 0, 0},       {1, 0, 1, 10, 46, 440, 440},   {2, 1, 1, 10, 46, 440, 440},
    {3, 2, 1, 10, 46, 440, 440},   {4, 0, 2, 10, 35, 40, kP4},    {5, 0, 3, 27, 35, 540, 540},
    {6, 3, 4, 10, 35, 440, 440},   {7, 4, 5, 15, -1, 250, 250},   {8, 5, 6, 30, 46, 340, 340},
    {9, 0, 7, 30, 35, 440, 440},   {10, 6, 1, 10, 46, 440, 440},  {11, 0, 8, 25, 45, 340, 340},
    {12, 5, 9, 5, 45, 440, 440},   {13, 5, 2, 10, 35, 40, kP4},   {14, 8, 10, 12, 35, 330, kP4},
    {15, 0, 11, 15, 46, 640, 640}, {16, 6, 12, 30, 46, 540, 540}, {17, 1, 2, 10, 35, 40, kP4},
    {18, 0, 13, 20, 35, 390, 390}, {19, 0, 14, 20, 35, 15, 15},   {20, 5, 8, 25, 45, 340, 340},
    {21, 0, 15, 63, 45, 600, 600}, {22, 0, 17, 30, 46, 600, 600}, {23, 0, 16, 20, 46, 520, kP4},
    {24, 0, 18, 20, 52, 600, kP4}, {25, 2, 16, 20, 46, 520, 601}, {26, 0, 19, 14, 46, 130, 130},
    {27, 9, 16, 20, 46, 520, kP4}, {28, 6, 16, 20, 46, 520, kP4}, {29, 0, 20, 15, 35, 540, 540},
    {30, 6, 21, 90, 35, 540, kP4}, {31, 0, 22, 14, 35, 130, 130}, {32, 0, 23, 20, 52, 130, 130},
    {33, 0, 24, 15, 52, 630, 630}, {34, 0, 21, 90, 35, 540, kP4}, {35, 10, 16, 20, 46, 520, kP4},
    {36, 0, 0, 20, -1, 0, 0},
};

TEST_F(Bullets, EveryPatternHasItsModeLookRadiusSheetAndLifetime) {
    for (const PatternCase& c : kPatternCases) {
        for (const int32_t p4 : {0, kP4}) {
            SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " p4 " << p4);
            objectManager.DeleteAll();
            objectManager.BuildEffectPool();
            objectManager.BuildPlayerBulletPool();
            Drawn().clear();
            EnemyBullet* shot = Shoot(5000.0f, 5000.0f, c.pattern, 2.0f, 0, p4);
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->active, 1) << "the factory switches it on at once";
            EXPECT_EQ(shot->harmful, 1);
            EXPECT_EQ(shot->killable, 0);
            Frame(shot);
            EXPECT_EQ(shot->aux, c.mode);
            EXPECT_EQ(shot->look, c.look);
            EXPECT_EQ(shot->hitRadius, c.radius);
            if (c.slot < 0) {
                EXPECT_TRUE(Drawn().empty());
            } else {
                ASSERT_FALSE(Drawn().empty());
                EXPECT_EQ(Drawn().back().slot, c.slot);
            }
            const int32_t life = p4 == 0 ? c.life : c.lifeP4;
            EXPECT_EQ(Lifetime(shot, 2000), life) << "frames lived";
            if (c.slot < 0) {
                EXPECT_TRUE(Drawn().empty()) << "never drawn";
            }
        }
    }
}

TEST_F(Bullets, AnUnknownPatternMovesStraightAndStaysForever) {
    for (const int32_t pattern : {0, 36, -5, 1000}) {
        SCOPED_TRACE(pattern);
        EnemyBullet* shot = Shoot(1000.0f, 1000.0f, pattern, 3.0f, 16384, 0);
        for (int32_t f = 0; f < 5000; ++f) Frame(shot);
        EXPECT_EQ(shot->remove, 0);
        EXPECT_FLOAT_EQ(shot->x, 1000.0f);
        EXPECT_NEAR(shot->y, 1000.0f + 5000 * 3.0f, 0.5f);
    }
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Bullets, TheLargeSparkGrowsWhenAimedStraightDown) {
    for (const int32_t direction : {16384, 1}) {
        SCOPED_TRACE(direction);
        Drawn().clear();
        EnemyBullet* shot = Shoot(1000.0f, 1000.0f, 9, 1.0f, direction, 0);
        Frame(shot);
        EXPECT_EQ(shot->hitRadius, 60);
        ASSERT_FALSE(Drawn().empty());
        EXPECT_FLOAT_EQ(Drawn().back().dst.w, 210.0f);
    }
}

// The fading looks fall to transparent and stay there; they never wrap back to opaque.
TEST_F(Bullets, FadesReachZeroAndStay) {
    struct FadeCase {
        int32_t pattern;
        int32_t from;  // first frame of the fade
        int32_t end;   // removal
        bool empties;  // long enough to reach 0 before the end
    };
    for (const FadeCase& c :
         {FadeCase{11, 320, 340, true}, FadeCase{12, 420, 440, true}, FadeCase{21, 580, 600, true},
          FadeCase{23, 500, 520, true}, FadeCase{22, 580, 600, true}, FadeCase{26, 120, 130, false},
          FadeCase{18, 370, 390, false}, FadeCase{33, 620, 630, false}}) {
        SCOPED_TRACE(c.pattern);
        EnemyBullet* shot = Shoot(1000.0f, 1000.0f, c.pattern, 0.5f, 0, 0);
        std::vector<uint32_t> alphas;
        for (int32_t f = 1; f <= c.end; ++f) {
            Drawn().clear();
            Frame(shot);
            ASSERT_EQ(Drawn().size(), 1u) << "frame " << f;
            alphas.push_back(AlphaOf(Drawn().back()));
        }
        // Opaque enough before the fade, then never rising, ending transparent.
        EXPECT_GE(alphas[static_cast<size_t>(c.from) - 2], 200u);
        for (size_t i = static_cast<size_t>(c.from); i < alphas.size(); ++i)
            EXPECT_LE(alphas[i], alphas[i - 1]);
        if (c.empties) {
            EXPECT_EQ(alphas.back(), 0u);
            EXPECT_EQ(alphas[alphas.size() - 2], 0u) << "and it stays there";
        }
        EXPECT_EQ(shot->remove, 1);
    }
}

TEST_F(Bullets, GrowingSpeedTakesOneStepAFrame) {
    // Up to 20 and no further; a speed of 0 or less simply keeps stepping, it never hangs.
    struct SpeedCase {
        float step;
        std::vector<float> speeds;  // after frames 1, 2, ...
    };
    for (const SpeedCase& c : {SpeedCase{3.0f, {3, 6, 9, 12, 15, 18, 21, 21, 21}}, SpeedCase{0.0f, {0, 0, 0}},
                               SpeedCase{-1.5f, {-1.5f, -3, -4.5f, -6}}}) {
        SCOPED_TRACE(c.step);
        EnemyBullet* shot = Shoot(1000.0f, 1000.0f, 10, c.step, 0, 0);
        float x = shot->x;
        for (float expected : c.speeds) {
            Frame(shot);
            EXPECT_FLOAT_EQ(shot->speed, expected);
            x += expected;
            EXPECT_NEAR(shot->x, x, 0.01f);
        }
    }
}

TEST_F(Bullets, SinkingShotGathersDownwardSpeedUpToSix) {
    EnemyBullet* shot = Shoot(1000.0f, 1000.0f, 8, 2.0f, 0, 0);
    float lastY = shot->y;
    float fall = 0.0f;
    for (int32_t f = 1; f <= 200; ++f) {
        const float x0 = shot->x;
        Frame(shot);
        EXPECT_NEAR(shot->x - x0, 2.0f, 1e-4f);
        fall = shot->y - lastY;
        lastY = shot->y;
        if (f == 1) {
            EXPECT_FLOAT_EQ(fall, 0.0f) << "the first frame starts from rest";
        }
    }
    EXPECT_GE(fall, 6.0f);
    EXPECT_LT(fall, 6.1f);
}

TEST_F(Bullets, DropShotHangsFortyFramesThenFalls) {
    EnemyBullet* shot = Shoot(1000.0f, 1000.0f, 6, 1.0f, 0, 0);
    for (int32_t f = 1; f < 40; ++f) Frame(shot);
    EXPECT_FLOAT_EQ(shot->y, 1000.0f);
    EXPECT_FLOAT_EQ(shot->x, 1039.0f);
    Frame(shot);
    EXPECT_NEAR(shot->y, 1000.04f, 1e-3f);
    Frame(shot);
    EXPECT_NEAR(shot->y, 1000.12f, 1e-3f);
}

// ---- The wall crawler ----

// A block of chips four wide and one high (x 400-560, y 480-520) with one more chip on its right end
// (x 520-560, y 440-480): a step to climb.
class Crawler : public Bullets {
  protected:
    void SetUp() override {
        Bullets::SetUp();
        mapBase.width = 2000;
        mapBase.height = 2000;
        for (int32_t c = 0; c < 4; ++c) objectManager.CreateMapHitObject(1, 420.0f + 40.0f * c, 500.0f);
        objectManager.CreateMapHitObject(1, 540.0f, 460.0f);
    }

    struct Turn {
        int32_t heading;
        float x, y;  // where it stood when it took the heading
    };

    // The headings the crawler takes in `frames` frames, with the place of each turn.
    static std::vector<Turn> Headings(EnemyBullet* shot, int32_t frames) {
        std::vector<Turn> turns;
        int32_t last = -1;
        for (int32_t f = 0; f < frames && !shot->remove; ++f) {
            Frame(shot);
            if (f >= 1 && shot->param4 != last) {
                turns.push_back({shot->param4, shot->x, shot->y});
                last = shot->param4;
            }
        }
        return turns;
    }
};

TEST_F(Crawler, RightHandLandsFlushClimbsTheStepAndGoesRoundTheBlock) {
    EnemyBullet* shot = Shoot(460.0f, 400.0f, 14, 2.0f, 0, 0);
    const std::vector<Turn> turns = Headings(shot, 329);
    // Down to the top (radius 12), right to the step, up it, right, down the far side, under, up the
    // near side and right along the top again.
    const std::vector<int32_t> expected = {0, 6, 8, 6, 2, 4, 8, 6};
    ASSERT_GE(turns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(turns[i].heading, expected[i]) << "turn " << i;
    EXPECT_FLOAT_EQ(turns[1].y, 480.0f - 12.0f) << "landed flush on the top";
    EXPECT_FLOAT_EQ(turns[2].x, 520.0f - 12.0f) << "stopped flush against the step";
    EXPECT_FLOAT_EQ(turns[3].y, 440.0f - 12.0f) << "over the step's top";
    EXPECT_FLOAT_EQ(turns[4].x, 560.0f + 12.0f) << "past the far edge";
    EXPECT_FLOAT_EQ(turns[5].y, 520.0f + 12.0f) << "past the bottom";
    EXPECT_FLOAT_EQ(turns[6].x, 400.0f - 12.0f) << "past the near edge";
    EXPECT_FLOAT_EQ(turns[7].y, 480.0f - 12.0f) << "back on the top";
    EXPECT_EQ(shot->remove, 0);
    Frame(shot);
    EXPECT_EQ(shot->remove, 1) << "its lifetime: 330 frames";
}

TEST_F(Crawler, LeftHandGoesRoundTheOtherWay) {
    EnemyBullet* shot = Shoot(460.0f, 400.0f, 14, 2.0f, 1, 560);
    const std::vector<Turn> turns = Headings(shot, 559);
    const std::vector<int32_t> expected = {0, 4, 2, 6, 8, 4};
    ASSERT_GE(turns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(turns[i].heading, expected[i]) << "turn " << i;
    EXPECT_FLOAT_EQ(turns[1].y, 468.0f);
    EXPECT_FLOAT_EQ(turns[2].x, 388.0f) << "past the near edge, then down";
    EXPECT_FLOAT_EQ(turns[3].y, 532.0f);
    EXPECT_FLOAT_EQ(turns[4].x, 572.0f);
    EXPECT_FLOAT_EQ(turns[5].y, 428.0f) << "up the far side and the step, then left along the top";
    EXPECT_EQ(shot->remove, 0);
    Frame(shot);
    EXPECT_EQ(shot->remove, 1) << "p4 560 is its lifetime";
}

TEST_F(Crawler, WithoutAHandItNeverTurns) {
    EnemyBullet* shot = Shoot(460.0f, 400.0f, 14, 2.0f, 5, 0);
    for (int32_t f = 0; f < 100; ++f) Frame(shot);
    EXPECT_EQ(shot->param4, 0);
    EXPECT_FLOAT_EQ(shot->x, 460.0f);
    EXPECT_FLOAT_EQ(shot->y, 400.0f + 2.0f * 100) << "straight down through the block";
}

TEST_F(Bullets, CrawlerIsRemovedAtTheMapsEdges) {
    struct EdgeCase {
        float x, y;
        int32_t hand;
    };
    // Along the floor to the right edge; along it to the left edge; up a wall to the top; falling
    // off the bottom.
    mapBase.width = 800;
    mapBase.height = 600;
    for (int32_t c = 0; c < 22; ++c) objectManager.CreateMapHitObject(1, -20.0f + 40.0f * c, 580.0f);
    for (const EdgeCase& c : {EdgeCase{400, 500, 0}, EdgeCase{400, 500, 1}, EdgeCase{400, 100, 5}}) {
        SCOPED_TRACE(c.hand);
        EnemyBullet* shot = Shoot(c.x, c.y, 14, 4.0f, c.hand, 5000);
        int32_t f = 0;
        while (!shot->remove && f < 2000) {
            Frame(shot);
            ++f;
        }
        ASSERT_EQ(shot->remove, 1);
        const bool atEdge = shot->x <= -40.0f + 4.0f || shot->x + 20.0f >= 800.0f - 4.0f ||
                            shot->y + 20.0f >= 600.0f - 4.0f || shot->y <= -40.0f + 4.0f;
        EXPECT_TRUE(atEdge) << shot->x << ", " << shot->y;
    }
}

// ---- Lightning ----

TEST_F(Bullets, LightningZigZagsDownAroundItsColumnAndEndsWhereItLands) {
    mapBase.width = 4000;
    mapBase.height = 2000;
    for (int32_t c = 0; c < 60; ++c) objectManager.CreateMapHitObject(1, 20.0f + 40.0f * c, 1500.0f);
    EnemyBullet* shot = Shoot(1000.0f, 100.0f, 7, 1.0f, 0, 0);
    int32_t f = 0;
    int32_t lefts = 0, rights = 0;
    while (!shot->remove && f < 300) {
        const float x0 = shot->x;
        const int32_t angle0 = shot->angle;
        Frame(shot);
        ++f;
        EXPECT_FLOAT_EQ(shot->hp, 3.0f);
        if (shot->remove) break;
        if (f % 2 == 0) {
            // Re-aimed: right and down left of the column, left and down right of it.
            if (x0 < 1000.0f) {
                EXPECT_GE(shot->angle, 9384);
                EXPECT_LT(shot->angle, 16384);
                ++rights;
            } else {
                EXPECT_GE(shot->angle, 16384);
                EXPECT_LT(shot->angle, 23384);
                ++lefts;
            }
        } else if (f > 1) {
            EXPECT_EQ(shot->angle, angle0) << "odd frames keep the course";
        }
        EXPECT_NEAR(shot->x - x0, ShotHelpers::Cos(shot->angle) * 30.0f, 0.01f);
    }
    EXPECT_EQ(shot->remove, 1);
    EXPECT_GT(lefts, 0);
    EXPECT_GT(rights, 0);
    EXPECT_LT(f, 250) << "ended by landing";
    EXPECT_FLOAT_EQ(shot->y, 1480.0f - 20.0f) << "on the floor";
    EXPECT_LT(std::fabs(shot->x - 1000.0f), 60.0f) << "near its column";
    EXPECT_EQ(ActiveEffects(16), 1) << "the burst where it landed";
}

TEST_F(Bullets, LightningWithNothingBelowEndsAtFrame250) {
    EnemyBullet* shot = Shoot(1000.0f, 100.0f, 7, 1.0f, 0, 0);
    EXPECT_EQ(Lifetime(shot, 400), 250);
    EXPECT_EQ(ActiveEffects(16), 1);
}

}  // namespace
