// The point and line batches: the snap to whole pixels, scissoring, line clipping and their capacity.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/CLine2DManager.h"
#include "engine/graphics/CLine3DManager.h"
#include "engine/graphics/CPoint2DManager.h"
#include "engine/graphics/CPoint3DManager.h"
#include "tests/engine/graphics/BatchFixture.h"

namespace batchtest {
namespace {

using plat::gpu::Rect;

class PointLineTest : public BatchFixture {};

TEST_F(PointLineTest, PointsSnapToWholePixelsBeforeTheShift) {
    CPoint2D* p = VelaPoint::GetManager()->Create(10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetVertexSize(), 20u);
    EXPECT_EQ(p->GetFvf(), 0x044u);
    p->Begin();
    const PrimitiveVertex2D pts[3] = {V2(10.4f, 20.6f, 65535, 0x12345678u), V2(-3.7f, 0.49f), V2(7.5f, 8.5f)};
    ASSERT_TRUE(p->Push(pts, 3));
    const std::vector<PrimitiveVertex2D> q = Queued(p);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].x, 9.5f);
    EXPECT_EQ(q[0].y, 20.5f);
    EXPECT_EQ(q[0].z, 1.0f);
    EXPECT_EQ(q[0].color, 0x12345678u);
    // -3.7 + 0.5 = -3.2 truncates to -3 and gives -3.5, where flooring would have given -4.5; in
    // the same way 0.49 + 0.5 = 0.99 truncates to 0 and gives -0.5.
    EXPECT_EQ(q[1].x, -3.5f) << "truncation toward zero";
    EXPECT_EQ(q[1].y, -0.5f);
    // A coordinate already on a half pixel keeps its place: 7.5 + 0.5 = 8 stays 8 and shifts back
    // to 7.5.
    EXPECT_EQ(q[2].x, 7.5f);
    EXPECT_EQ(q[2].y, 8.5f);
    p->Release();
}

TEST_F(PointLineTest, APointBatchOfCapacityNHoldsNMinusOnePoints) {
    CPoint2D* p = VelaPoint::GetManager()->Create(10);
    p->Begin();
    const PrimitiveVertex2D pt = V2(5, 5);
    // Nine single pushes fill a capacity of ten, and the tenth push is refused. The refused point
    // is still counted, so the requested count reaches 10 while the stored count stays at 9.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(p->Push(&pt, 1)) << i;
    EXPECT_FALSE(p->Push(&pt, 1));
    EXPECT_EQ(p->GetStoredVertexCount(), 9u);
    EXPECT_EQ(p->GetRequestedVertexCount(), 10u);
    // Begin empties the queue, but the requested count keeps its value.
    p->Begin();
    EXPECT_EQ(p->GetRequestedVertexCount(), 10u) << "counted since creation";
    // Outside the scissor rectangle a point is dropped before it is counted.
    const Rect r{0, 0, 4, 4};
    p->SetScissoring(&r);
    // (5, 5) lies outside {0, 0, 4, 4}. Push still reports success, yet the point is neither
    // queued nor added to the requested count.
    EXPECT_TRUE(p->Push(&pt, 1));
    EXPECT_EQ(p->GetRequestedVertexCount(), 10u);
    EXPECT_TRUE(Queued(p).empty());
    // (4, 4) lies on the rectangle's far corner and is kept, so the scissor edges are inclusive.
    const PrimitiveVertex2D inside = V2(4, 4);
    p->Push(&inside, 1);
    p->Push(&inside, 1);
    EXPECT_EQ(Queued(p).size(), 2u);
    p->End();
    Vela3D::BeginScene();
    p->Rendering();
    Vela3D::EndScene();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call.type, plat::gpu::kPtPointList);
    // One point-list draw is made, with one primitive for each queued point.
    EXPECT_EQ(draws[0].call.primitiveCount, 2u);
    p->Release();
}

struct LineCase {
    const char* what;
    float ax, ay, bx, by;
    bool kept;
    float outAx, outAy, outBx, outBy;  // real pixels
};

// An end that is cut lands exactly on the edge (100 or 0) with no half-pixel shift. An end inside
// the rectangle snaps like a point, so 10 becomes 9.5. A line wholly outside, or one passing a
// corner without entering, is dropped.
TEST_F(PointLineTest, LinesAreCutAtTheScissorRectangle) {
    const Rect r{0, 0, 100, 100};
    const LineCase cases[] = {
        {"inside", 10, 10, 90, 20, true, 9.5f, 9.5f, 89.5f, 19.5f},
        {"from inside beyond the right edge", 50, 50, 150, 50, true, 49.5f, 49.5f, 100, 49.5f},
        {"from beyond the left edge inside", -50, 50, 50, 50, true, 0, 49.5f, 49.5f, 49.5f},
        {"from inside below the bottom", 50, 50, 50, 250, true, 49.5f, 49.5f, 49.5f, 100},
        {"both ends beyond the right edge", 150, 10, 200, 90, false, 0, 0, 0, 0},
        {"both ends above", 10, -10, 90, -50, false, 0, 0, 0, 0},
        {"passing outside a corner", 90, -20, 120, 10, false, 0, 0, 0, 0},
    };
    for (const LineCase& c : cases) {
        CLine2D* l = VelaLine::GetManager()->Create(10);
        ASSERT_NE(l, nullptr);
        l->Begin();
        l->SetScissoring(&r);
        const PrimitiveVertex2D line[2] = {V2(c.ax, c.ay), V2(c.bx, c.by)};
        EXPECT_TRUE(l->Push(line, 1)) << c.what;
        const std::vector<PrimitiveVertex2D> q = Queued(l);
        ASSERT_EQ(q.size(), c.kept ? 2u : 0u) << c.what;
        // A kept line counts its two vertices; a dropped line counts none.
        EXPECT_EQ(l->GetRequestedVertexCount(), c.kept ? 2u : 0u) << c.what;
        if (c.kept) {
            EXPECT_FLOAT_EQ(q[0].x, c.outAx) << c.what;
            EXPECT_FLOAT_EQ(q[0].y, c.outAy) << c.what;
            EXPECT_FLOAT_EQ(q[1].x, c.outBx) << c.what;
            EXPECT_FLOAT_EQ(q[1].y, c.outBy) << c.what;
        }
        l->Release();
    }
}

// Capacity 5 leaves room for four vertices, which is two lines, so the third push is refused. All
// three pushes are still counted: 3 × 2 = 6.
TEST_F(PointLineTest, ALineBatchOfCapacityNHoldsHalfOfNMinusOneLines) {
    CLine2D* l = VelaLine::GetManager()->Create(5);
    l->Begin();
    const PrimitiveVertex2D line[2] = {V2(0, 0), V2(10, 10)};
    EXPECT_TRUE(l->Push(line, 1));
    EXPECT_TRUE(l->Push(line, 1));
    EXPECT_FALSE(l->Push(line, 1));
    EXPECT_EQ(l->GetRequestedVertexCount(), 6u);
    l->End();
    Vela3D::BeginScene();
    l->Rendering();
    Vela3D::EndScene();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call.type, plat::gpu::kPtLineList);
    // The primitive count is the number of lines, not the number of vertices.
    EXPECT_EQ(draws[0].call.primitiveCount, 2u);
    l->Release();
}

// A point capacity of 3 takes the two points of the first push and refuses a third, following the
// same N − 1 rule as in 2-D. A line capacity of 5 again holds two lines, and coordinates are
// queued unsnapped.
TEST_F(PointLineTest, WorldSpacePointsAndLinesKeepTheSameLimits) {
    CPoint3D* p = VelaPoint3D::GetManager()->Create(3);
    CLine3D* l = VelaLine3D::GetManager()->Create(5);
    ASSERT_TRUE(p && l);
    EXPECT_EQ(p->GetVertexSize(), 16u);
    EXPECT_EQ(l->GetFvf(), 0x042u);
    p->Begin();
    l->Begin();
    const PrimitiveVertex3D v[2] = {V3(1.25f, 2, 3), V3(4, 5, 6)};
    EXPECT_TRUE(p->Push(v, 2));
    EXPECT_FALSE(p->Push(v, 1));
    EXPECT_TRUE(l->Push(v, 1));
    EXPECT_TRUE(l->Push(v, 1));
    EXPECT_FALSE(l->Push(v, 1));
    EXPECT_EQ(l->GetRequestedVertexCount(), 6u);
    const std::vector<PrimitiveVertex3D> q = Queued(p);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].x, 1.25f) << "no snapping in world space";
    EXPECT_EQ(Queued(l).size(), 4u);
    p->Release();
    l->Release();
}

}  // namespace
}  // namespace batchtest
