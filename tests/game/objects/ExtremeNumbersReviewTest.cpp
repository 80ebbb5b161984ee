// Objects placed by an object file with numbers at the ends of the int range: the arrow sign's cell,
// the bouncing ball's grown size, the dark Lusha's phase count and the generic shot's lifetimes keep
// the meaning the numbers have, where plain int arithmetic wrapped round (or was undefined).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "game/objects/bullets/EnemyBullet.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

// Places one object per case through the object manager and reads back what it was given or what
// it drew, on a map set large enough that the placement point lies inside it.
class ExtremeNumbers : public ObjectWorld {
  protected:
    void SetUp() override {
        ObjectWorld::SetUp();
        mapBase.width = 1000000;
        mapBase.height = 1000000;
    }
    // Creates the object at (1000, 1000) and returns what Last() gives, which the tests treat as
    // the object just made.
    static cEnemyObjectBase* Place(int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4) {
        objectManager.CreateObject(1000.0f, 1000.0f, kind, p1, p2, p3, p4);
        return Last();
    }
};

TEST_F(ExtremeNumbers, TheArrowsCellColumnIsCountedWithoutWrapping) {
    struct Case {
        int32_t p1;
        float column;
    };
    // Above 3 the column is 65·(p1/2) − 65, worked in float so the product cannot wrap: p1 8 gives
    // 65·4 − 65 = 195.
    const Case cases[] = {
        {0, 0.0f},  // drawn pointing down
        {4, 65.0f},
        {8, 195.0f},
        {INT_MAX, 65.0f * static_cast<float>(INT_MAX / 2) - 65.0f},
        {INT_MIN, 65.0f * static_cast<float>(INT_MIN / 2) - 65.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1);
        // Clears both the objects and the draw list so that each case sees exactly its own sprite.
        objectManager.DeleteAll();
        Drawn().clear();
        Place(206, c.p1, 0.0f, 0, 0)->DrawSprite();
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(Drawn()[0].src.x, c.column);
        EXPECT_EQ(Drawn()[0].src.x > 0.0f, c.p1 > 3) << "a large p1 stays a column to the right";
    }
}

TEST_F(ExtremeNumbers, TheBouncingBallGrowsUpToTheIntRangesEnd) {
    struct Case {
        int32_t p4;
        int32_t radius, halfWidth, halfHeight;
    };
    // The radius is 22 + p4 and each half size is 26 + p4, held at INT_MAX: p4 INT_MAX − 23 gives
    // a radius of INT_MAX − 1, but the half sizes would pass INT_MAX by 3, so they stop at
    // INT_MAX.
    const Case cases[] = {
        {0, 22, 26, 26},
        {10, 32, 36, 36},
        {-30, -8, -4, -4},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX - 23, INT_MAX - 1, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN + 22, INT_MIN + 26, INT_MIN + 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p4);
        objectManager.DeleteAll();
        const cEnemyObjectBase* ball = Place(409, 0, 0.0f, 0, c.p4);
        EXPECT_EQ(ball->hitRadius, c.radius);
        EXPECT_EQ(ball->halfWidth, c.halfWidth);
        EXPECT_EQ(ball->halfHeight, c.halfHeight);
    }
}

TEST_F(ExtremeNumbers, TheDarkLushaPastItsLastPhaseLeavesAfterOneRest) {
    struct Case {
        int32_t p4;
        bool leaves;
    };
    // Phase counts 0 to 5 stay after a rest, and 6 or more make her leave.
    const Case cases[] = {{0, false}, {5, false}, {6, true}, {INT_MAX - 1, true}, {INT_MAX, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p4);
        objectManager.DeleteAll();
        cEnemyObjectBase* lusha = Place(424, 0, 0.0f, 0, c.p4);
        // Runs at most 60 frames, stopping as soon as dir turns non-zero, which marks the end of
        // the first rest.
        for (int f = 0; f < 60 && lusha->dir == 0; ++f) {
            lusha->Update();
            lusha->Step();
        }
        ASSERT_NE(lusha->dir, 0) << "one rest is over";
        EXPECT_EQ(lusha->remove != 0, c.leaves);
        // A count of INT_MAX cannot rise any further, so that case only checks that it stayed at
        // INT_MAX.
        EXPECT_GT(lusha->param4, c.p4 == INT_MAX ? INT_MAX - 1 : c.p4) << "the count only goes up";
    }
}

TEST_F(ExtremeNumbers, TheShotsLifetimesFromP4KeepTheirMeaningAtTheRangesEnds) {
    struct Case {
        int32_t pattern;
        int32_t p4;
        bool removedAtOnce;
        int32_t alphaAfterOneFrame;
    };
    // A negative lifetime counts as already run out, so the shot is removed on its first frame.
    const Case cases[] = {
        // The crawler (pattern 14): p4 is its lifetime, carried through a float.
        {14, 100, false, 255},
        {14, INT_MAX, false, 255},
        {14, INT_MAX - 64, false, 255},
        {14, INT_MIN, true, 255},
        // Look 16 (pattern 23) fades for its last 20 frames.
        {23, 100, false, 255},
        {23, 21, false, 235},
        {23, INT_MAX, false, 255},
        {23, INT_MIN + 10, true, 235},
        {23, INT_MIN, true, 235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " " << c.p4);
        objectManager.DeleteAll();
        // p1 carries the pattern and p4 carries the lifetime, and the cast checks that this kind
        // really builds an EnemyBullet.
        auto* shot = dynamic_cast<EnemyBullet*>(Place(EnemyBullet::kKind, c.pattern, 0.0f, 0, c.p4));
        ASSERT_NE(shot, nullptr);
        // One full frame of update, step and draw, after which removal and alpha are read.
        shot->Update();
        shot->Step();
        shot->DrawFrame();
        EXPECT_EQ(shot->remove != 0, c.removedAtOnce);
        EXPECT_EQ(shot->alpha, c.alphaAfterOneFrame);
    }
}

}  // namespace
