// The lifts that carry her up and down, ridden through stage play's own frame: the up-down lift over a
// whole swing, the rail lift going down its rail, and the rail lift running sideways under a wall that
// stops her.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/objects/gimmicks/JougeLift.h"
#include "game/objects/gimmicks/LineLift.h"
#include "tests/support/StageHarness.h"

namespace {

using testsupport::StageHarness;

constexpr int32_t kColumns = 30;
constexpr int32_t kRows = 24;

// An empty area with a floor on its last row.
std::vector<std::string> OpenArea() {
    std::vector<std::string> rows(kRows, std::string(kColumns, ' '));
    rows[kRows - 1] = std::string(kColumns, StageHarness::kSolid);
    return rows;
}

cEnemyObjectBase* Spawn(float x, float y, int32_t kind, int32_t p1 = 0, float p2 = 0.0f, int32_t p3 = 0) {
    objectManager.CreateObject(x, y, kind, p1, p2, p3, 0);
    return objectManager.objects.back();
}

bool FeetOnTop(const cEnemyObjectBase& lift) {
    return player.hitLeft < lift.boxRight && lift.boxLeft < player.hitRight &&
           std::abs(player.hitBottom - lift.boxTop) < 0.01f;
}

// She drops onto the lift from just above it and stands still on it.
void BoardFromAbove(StageHarness& h, cEnemyObjectBase* lift) {
    h.Place(static_cast<int32_t>(lift->x), static_cast<int32_t>(lift->boxTop - 40.0f));
    for (int i = 0; i < 60 && !FeetOnTop(*lift); ++i) h.Frame();
}

TEST(LiftRides, UpDownLiftCarriesHerUpAndDownOverWholeSwings) {
    StageHarness h;
    h.Load(OpenArea());
    auto* lift = static_cast<JougeLift*>(Spawn(StageHarness::CellX(10), StageHarness::CellY(12), 22, 0, 2.0f));
    ASSERT_EQ(lift->kind, 22);
    BoardFromAbove(h, lift);
    ASSERT_TRUE(FeetOnTop(*lift)) << "she landed on it";

    float lowest = player.y, highest = player.y;
    int rising = 0, sinking = 0;
    for (int f = 0; f < 400; ++f) {
        const float liftBefore = lift->y, herBefore = player.y;
        h.Frame();
        SCOPED_TRACE(testing::Message() << "frame " << f << ", lift y " << lift->y << " vy " << lift->vy);
        ASSERT_TRUE(FeetOnTop(*lift)) << "her feet " << player.hitBottom << ", its top " << lift->boxTop;
        ASSERT_EQ(lift->standing, 1);
        EXPECT_NEAR(player.y - herBefore, lift->y - liftBefore, 0.01f) << "she moves as it moves";
        rising += lift->y < liftBefore;
        sinking += lift->y > liftBefore;
        lowest = std::max(lowest, player.y);
        highest = std::min(highest, player.y);
    }
    EXPECT_GT(rising, 100);
    EXPECT_GT(sinking, 100);
    EXPECT_GT(lowest - highest, 35.0f) << "carried through the swing's height both ways";
    EXPECT_EQ(player.hurt, 0);
}

TEST(LiftRides, RailLiftCarriesHerDownItsRail) {
    StageHarness h;
    h.Load(OpenArea());
    const float x = StageHarness::CellX(10), top = StageHarness::CellY(4);
    cEnemyObjectBase* lift = Spawn(x, top, 24, 0, 4.0f);
    Spawn(x, top - 40.0f, 56);  // a rail start pointing down, placed one cell before its square
    for (int cell = 1; cell <= 12; ++cell) Spawn(x, top + 40.0f * static_cast<float>(cell), 54);
    BoardFromAbove(h, lift);
    ASSERT_TRUE(FeetOnTop(*lift));

    h.Frame();
    ASSERT_EQ(lift->dir, LineLift::kDown);
    const float start = lift->y;
    for (int f = 0; f < 110; ++f) {
        const float before = lift->y;
        h.Frame();
        SCOPED_TRACE(testing::Message() << "frame " << f);
        ASSERT_EQ(lift->dir, LineLift::kDown);
        EXPECT_FLOAT_EQ(lift->y, before + 4.0f);
        ASSERT_TRUE(FeetOnTop(*lift)) << "her feet " << player.hitBottom << ", its top " << lift->boxTop;
    }
    EXPECT_FLOAT_EQ(lift->y, start + 440.0f);
    EXPECT_EQ(player.hurt, 0);
}

TEST(LiftRides, RailLiftRunningUnderAWallLeavesHerBehindIt) {
    StageHarness h;
    std::vector<std::string> rows = OpenArea();
    // A wall from the top of the area down to just above the rail, one cell wide.
    const int32_t railRow = 12;
    for (int32_t r = 0; r < railRow - 1; ++r) rows[r][14] = StageHarness::kSolid;
    h.Load(rows);
    const float wallLeft = 40.0f * 13.0f;  // column index 14 spans 520-560
    const float y = StageHarness::CellY(railRow);
    auto* lift = static_cast<LineLift*>(Spawn(StageHarness::CellX(10), y, 24, 0, 2.0f));
    ASSERT_LT(lift->boxTop, StageHarness::RowTop(railRow) + 0.5f);
    ASSERT_GE(lift->boxTop, 40.0f * static_cast<float>(railRow - 1)) << "the wall ends above the lift";
    Spawn(StageHarness::CellX(9), y, 58);  // a rail start pointing right, placed one cell before
    for (int cell = 1; cell <= 16; ++cell) Spawn(StageHarness::CellX(10 + cell), y, 60);
    BoardFromAbove(h, lift);
    ASSERT_TRUE(FeetOnTop(*lift));

    bool blocked = false;
    for (int f = 0; f < 250; ++f) {
        h.Frame();
        SCOPED_TRACE(testing::Message() << "frame " << f << ", her x " << player.x << ", lift x " << lift->x);
        ASSERT_EQ(lift->dir, LineLift::kRight);
        ASSERT_LE(player.hitRight, wallLeft + 0.01f) << "never inside the wall";
        blocked = blocked || player.hitRight >= wallLeft - 0.01f;
    }
    EXPECT_TRUE(blocked) << "the lift brought her to the wall";
    EXPECT_GT(lift->boxLeft, wallLeft + 40.0f) << "the lift ran on under the wall";
    EXPECT_EQ(lift->standing, 0) << "and left her behind it";
    EXPECT_LT(player.x, wallLeft);
}

}  // namespace
