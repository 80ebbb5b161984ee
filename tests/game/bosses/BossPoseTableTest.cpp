// The pose table the bosses draw their figures from: a pose's cycle, the cell of a frame (failing
// past the cycle, or held at its ends), and the cell queued at the figure's place on the screen.
#include <gtest/gtest.h>

#include "game/bosses/BossPoseTable.h"
#include "tests/game/core/ObjectWorld.h"

namespace {

// A walking pose of three cells, four frames each, drawn at a size other than the cells'; a still pose.
constexpr BossPose kRows[] = {
    {2, 3, 4, 10, 20, 50, 20, 30, -10, -15, 22, 31},
    {7, 1, 1, 90, 0, 5, 16, 24, -8, -12},
};
constexpr BossPoseTable kTable{kRows};

TEST(BossPoseTable, CyclesOfMovingStillAndMissingPoses) {
    EXPECT_EQ(kTable.CycleFrames(2), 12);
    EXPECT_EQ(kTable.CycleFrames(7), 1);
    EXPECT_EQ(kTable.CycleFrames(3), 1) << "a pose without cells";
    EXPECT_EQ(kTable.Find(3), nullptr);
    ASSERT_NE(kTable.Find(7), nullptr);
    EXPECT_EQ(kTable.Find(7)->sx, 90.0f);
}

TEST(BossPoseTable, CellOfAFrameAndHeldCellAtTheCyclesEnds) {
    struct Case {
        int32_t anim, frame;
        bool exact;     // CellOf finds a cell
        float heldSrcX;  // the cell HeldCellOf gives
    };
    const Case cases[] = {
        {2, 0, true, 10.0f},   {2, 3, true, 10.0f},  {2, 4, true, 30.0f},   {2, 11, true, 50.0f},
        {2, 12, false, 50.0f}, {2, 40, false, 50.0f}, {2, -5, false, 10.0f}, {7, 0, true, 90.0f},
        {7, 9, false, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pose " << c.anim << " frame " << c.frame);
        BossCell exact;
        EXPECT_EQ(kTable.CellOf(c.anim, c.frame, &exact), c.exact);
        BossCell held;
        ASSERT_TRUE(kTable.HeldCellOf(c.anim, c.frame, &held));
        EXPECT_EQ(held.src.x, c.heldSrcX);
        if (c.exact) {
            EXPECT_EQ(exact.src.x, held.src.x);
        }
    }
    BossCell cell;
    EXPECT_FALSE(kTable.CellOf(3, 0, &cell));
    EXPECT_FALSE(kTable.HeldCellOf(3, 0, &cell));
    ASSERT_TRUE(kTable.CellOf(2, 5, &cell));
    EXPECT_EQ(cell.src.y, 50.0f);
    EXPECT_EQ(cell.src.w, 20.0f);
    EXPECT_EQ(cell.src.h, 30.0f);
    EXPECT_EQ(cell.dst.x, -10.0f);
    EXPECT_EQ(cell.dst.y, -15.0f);
    EXPECT_EQ(cell.dst.w, 22.0f) << "the drawn size is the row's own";
    EXPECT_EQ(cell.dst.h, 31.0f);
    ASSERT_TRUE(kTable.CellOf(7, 0, &cell));
    EXPECT_EQ(cell.dst.w, 16.0f) << "drawn at the cell's size";
    EXPECT_EQ(cell.dst.h, 24.0f);
}

using BossPoseDrawing = ObjectWorld;

TEST_F(BossPoseDrawing, QueuesTheCellOnTheScreenAndStartsTheCycleAgain) {
    gameCamera.x = 100.0f;
    gameCamera.y = 40.0f;
    int32_t animFrame = 12;  // one past the cycle: it starts again
    kTable.DrawCycling(5, 2, animFrame, 300.0f, 200.0f);
    EXPECT_EQ(animFrame, 0);
    animFrame = 9;
    kTable.DrawCycling(5, 2, animFrame, 300.0f, 200.0f);
    EXPECT_EQ(animFrame, 9);
    int32_t still = 3;
    kTable.DrawCycling(5, 7, still, 300.0f, 200.0f);
    EXPECT_EQ(still, 0) << "a still pose holds its frame at 0";
    int32_t none = 4;
    kTable.DrawCycling(5, 3, none, 300.0f, 200.0f);
    EXPECT_EQ(none, 0);

    ASSERT_EQ(Drawn().size(), 3u) << "a pose without cells draws nothing";
    const StageQuad& first = Drawn()[0];
    EXPECT_EQ(first.slot, 5);
    EXPECT_EQ(first.src.x, 10.0f);
    EXPECT_EQ(first.dst.x, 300.0f - 100.0f - 10.0f);
    EXPECT_EQ(first.dst.y, 200.0f - 40.0f - 15.0f);
    EXPECT_EQ(first.dst.w, 22.0f);
    EXPECT_EQ(first.dst.h, 31.0f);
    EXPECT_EQ(Drawn()[1].src.x, 50.0f) << "frame 9 is the third cell";
    EXPECT_EQ(Drawn()[2].src.x, 90.0f);
}

}  // namespace
