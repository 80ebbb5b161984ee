// The triangle batches: the 2-D pipeline, scissor clipping, capacity, depth sorting, resizing, and
// the world-space batch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/CPrimitive2D.h"
#include "engine/graphics/CPrimitive2DManager.h"
#include "engine/graphics/CPrimitive3DManager.h"
#include "tests/engine/graphics/BatchFixture.h"

namespace batchtest {
namespace {

using plat::gpu::Rect;

class PrimitiveTest : public BatchFixture {
  protected:
    // The batch is begun here so tests can push at once; a failed creation is reported and its
    // null is returned.
    CPrimitive2D* Make(uint32_t capacity, uint32_t stages = 1, bool sort = false) {
        CPrimitive2D* p = VelaPrimitive::GetManager()->Create(capacity, stages, sort);
        EXPECT_NE(p, nullptr);
        if (p) p->Begin();
        return p;
    }
    // A triangle given in real pixels: the pipeline's half-pixel shift is added back, so the queued
    // vertices come out at exactly these coordinates.
    static std::vector<PrimitiveVertex2D> Tri(float x0, float y0, float x1, float y1, float x2, float y2,
                                              float z = 0.0f) {
        return {V2(x0 + 0.5f, y0 + 0.5f, z), V2(x1 + 0.5f, y1 + 0.5f, z), V2(x2 + 0.5f, y2 + 0.5f, z)};
    }
};

// x 10 and y 20 become 9.5 and 19.5 by the half-pixel shift. Depth 32767 is divided by 65535 to
// give about 0.49999, 0 stays 0 and 65535 gives 1. The vertex size is 20 + 8 × 2 stages = 36.
TEST_F(PrimitiveTest, PipelineShiftsOntoThePixelGridAndScalesTheDepth) {
    CPrimitive2D* p = Make(30, 2);
    EXPECT_EQ(p->GetVertexSize(), 36u);
    EXPECT_EQ(p->GetFvf(), 0x244u);
    PrimitiveVertex2D t[3] = {V2(10, 20, 32767, 0x80FF0000u), V2(30, 20, 0), V2(10, 40, 65535)};
    t[0].uv[0][0] = 0.25f;
    t[0].uv[1][1] = 0.75f;
    t[0].uv[2][0] = 9.0f;  // beyond the batch's two stages: not stored
    ASSERT_TRUE(p->Push(t, 1));
    const std::vector<PrimitiveVertex2D> q = Queued(p);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].x, 9.5f);
    EXPECT_EQ(q[0].y, 19.5f);
    EXPECT_EQ(q[1].x, 29.5f);
    EXPECT_EQ(q[2].y, 39.5f);
    EXPECT_FLOAT_EQ(q[0].z, 32767.0f / 65535.0f);
    EXPECT_EQ(q[1].z, 0.0f);
    EXPECT_FLOAT_EQ(q[2].z, 1.0f);
    EXPECT_EQ(q[0].rhw, 1.0f);
    EXPECT_EQ(q[0].color, 0x80FF0000u);
    EXPECT_EQ(q[0].uv[0][0], 0.25f);
    EXPECT_EQ(q[0].uv[1][1], 0.75f);
    // The third stage's coordinate was never stored, so it reads back as zero.
    EXPECT_EQ(q[0].uv[2][0], 0.0f);
    p->Release();
}

// With zoom factor 2 about (400, 300), (410, 310) becomes (420, 320), then (419.5, 319.5) after
// the shift; (390, 290) becomes 380 and then 379.5. The centre vertex stays at 399.5. Zoom is
// turned off before perspective, so the third push has no zoom in it.
TEST_F(PrimitiveTest, ZoomAndPerspectiveApplyAboutTheirCentresToLaterPushes) {
    CPrimitive2D* p = Make(30);
    const PrimitiveVertex2D before[3] = {V2(500, 400, 32767), V2(500, 400, 32767), V2(500, 400, 32767)};
    p->Push(before, 1);
    p->SetZoom(true, 400, 300, 2.0f);
    const PrimitiveVertex2D zoomed[3] = {V2(410, 310), V2(390, 290), V2(400, 300)};
    p->Push(zoomed, 1);
    p->SetZoom(false, 400, 300, 2.0f);
    p->SetPerspective(true, 400, 300, 1.0f);
    // Depth 65535 lies behind the middle depth: the far vertex moves toward the centre by the
    // scale 65535 / (65535 + 32768) and its rhw is that scale over the unit depth.
    const PrimitiveVertex2D deep[3] = {V2(500, 300, 65535), V2(500, 300, 32767), V2(400, 300, 0)};
    p->Push(deep, 1);
    const std::vector<PrimitiveVertex2D> q = Queued(p);
    ASSERT_EQ(q.size(), 9u);
    EXPECT_EQ(q[0].x, 499.5f) << "earlier pushes keep the settings they were made with";
    EXPECT_EQ(q[3].x, 419.5f);
    EXPECT_EQ(q[3].y, 319.5f);
    EXPECT_EQ(q[4].x, 379.5f);
    EXPECT_EQ(q[5].x, 399.5f);
    // s = 65535 / 98303 ≈ 0.6667. The far vertex at x 500 lands near 400 + 66.67 − 0.5 ≈ 466.17,
    // its z is about 1.5 and its rhw is about 0.6667.
    const float s = 65535.0f / (65535.0f + 32768.0f);
    EXPECT_NEAR(q[6].x, 400.0f + 100.0f * s - 0.5f, 1e-3);
    EXPECT_NEAR(q[6].z, 1.0f / s, 1e-4);
    EXPECT_NEAR(q[6].rhw, s, 1e-4);
    EXPECT_NEAR(q[7].x, 499.5f, 1e-2) << "the middle depth keeps its place";
    // The vertex at depth 0 still gets a positive rhw.
    EXPECT_GT(q[8].rhw, 0.0f);
    p->Release();
}

TEST_F(PrimitiveTest, PerspectiveNeverDividesByZero) {
    // At depth 10922 and strength 3 the scale's denominator is exactly 0; depth 0 gives a unit depth
    // of 0 under the rhw.
    CPrimitive2D* p = Make(30);
    p->SetPerspective(true, 400, 300, 3.0f);
    const PrimitiveVertex2D t[3] = {V2(410, 300, 10922), V2(420, 310, 0), V2(400, 320, 32767)};
    ASSERT_TRUE(p->Push(t, 1));
    // Every position, depth and rhw must stay finite at both zero cases.
    for (const PrimitiveVertex2D& v : Queued(p)) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.rhw));
    }
    p->Release();
}

struct ClipCase {
    const char* what;
    float x0, y0, x1, y1, x2, y2;
    // The clipped polygon is drawn as a fan, so an n-gon gives 3 × (n − 2) vertices.
    uint32_t expected;  // vertices out
    bool unclipped;     // out exactly as in
};

TEST_F(PrimitiveTest, ClippingCutsAtEachEdgeAndRejectsWhatLiesOutside) {
    const Rect r{100, 100, 200, 200};
    // Cutting off one corner leaves four corners, which gives 6 vertices. Two corners beyond the
    // same edge leave a smaller triangle of 3 vertices. The heptagon gives 3 × 5 = 15 vertices,
    // and the square of the covered rectangle gives 6.
    const ClipCase cases[] = {
        {"inside", 120, 120, 180, 120, 150, 180, 3, true},
        {"one corner beyond left", 50, 150, 150, 120, 150, 180, 6, false},
        {"two corners beyond left", 50, 120, 50, 180, 150, 150, 3, false},
        {"one corner beyond right", 250, 150, 150, 120, 150, 180, 6, false},
        {"one corner above top", 150, 50, 120, 150, 180, 150, 6, false},
        {"one corner below bottom", 150, 250, 120, 150, 180, 150, 6, false},
        {"all strictly left", 99.9f, 120, 50, 150, 99, 180, 0, false},
        {"all strictly right", 200.1f, 120, 250, 150, 201, 180, 0, false},
        {"all strictly above", 120, 99, 150, 50, 180, 99.9f, 0, false},
        {"all strictly below", 120, 201, 150, 250, 180, 200.1f, 0, false},
        {"a corner on the left edge", 100, 150, 150, 120, 150, 180, 3, true},
        {"covering the rectangle", 0, 0, 500, 0, 0, 500, 6, false},
        {"cut at all four sides: a heptagon", 180, 230, 40, 110, 240, 90, 15, false},
    };
    for (const ClipCase& c : cases) {
        CPrimitive2D* p = Make(60);
        p->SetScissoring(&r);
        // Tri adds back the half pixel that the pipeline removes, so both the bounds check and the
        // exact check work in real pixels.
        const std::vector<PrimitiveVertex2D> t = Tri(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2);
        p->Push(t.data(), 1);
        const std::vector<PrimitiveVertex2D> q = Queued(p);
        EXPECT_EQ(q.size(), c.expected) << c.what;
        for (const PrimitiveVertex2D& v : q) {
            EXPECT_TRUE(v.x >= 100 && v.x <= 200 && v.y >= 100 && v.y <= 200)
                << c.what << ": (" << v.x << ", " << v.y << ")";
        }
        // A triangle that is not cut comes out exactly as given, with its vertex order unchanged.
        if (c.unclipped) {
            ASSERT_EQ(q.size(), 3u) << c.what;
            EXPECT_TRUE(q[0].x == c.x0 && q[0].y == c.y0 && q[1].x == c.x1 && q[1].y == c.y1 &&
                        q[2].x == c.x2 && q[2].y == c.y2)
                << c.what;
        }
        p->Release();
    }
}

TEST_F(PrimitiveTest, ClippedVerticesInterpolateEveryField) {
    // The left edge at x 100 cuts the edge from x 0 to x 200 at its middle. Depth 65535 scales to
    // 1, so the cut point's depth is 0.5, and its texture coordinate runs from 0 to 1, so it is
    // also 0.5.
    const Rect r{100, 0, 799, 599};
    CPrimitive2D* p = Make(30);
    p->SetScissoring(&r);
    std::vector<PrimitiveVertex2D> t = Tri(0, 100, 200, 100, 200, 300, 0.0f);
    t[0].color = 0x00000000u;
    t[1].color = 0xC8FF6432u;
    t[1].z = 65535;
    t[1].uv[0][0] = 1.0f;
    p->Push(t.data(), 1);
    const std::vector<PrimitiveVertex2D> q = Queued(p);
    ASSERT_EQ(q.size(), 6u);
    // The edge from (0, 100) to (200, 100) is cut at its middle: every field halfway, each colour
    // channel truncated.
    bool found = false;
    for (const PrimitiveVertex2D& v : q) {
        if (v.x == 100.0f && v.y == 100.0f) {
            found = true;
            EXPECT_FLOAT_EQ(v.z, 0.5f);
            EXPECT_FLOAT_EQ(v.uv[0][0], 0.5f);
            // Halving each channel from zero: 0xC8 (200) gives 0x64 (100), 0xFF (255) gives 127.5
            // truncated to 0x7F, 0x64 (100) gives 0x32 and 0x32 (50) gives 0x19.
            EXPECT_EQ(v.color, 0x647F3219u);
        }
    }
    EXPECT_TRUE(found);
    // A null rectangle turns scissoring off, so after Begin the same triangle queues its three
    // vertices unchanged.
    p->SetScissoring(nullptr);
    p->Begin();
    p->Push(t.data(), 1);
    EXPECT_EQ(Queued(p).size(), 3u) << "clipping off again";
    p->Release();
}

// Edge clippers are replaceable; one that leaves a degenerate polygon must not make the fan emit a
// negative count of vertices.
class TwoVertexClip : public CPrimitive2D {
  public:
    using CPrimitive2D::CPrimitive2D;
    // Only the bottom-edge step is replaced, and it returns two vertices whatever it is given, so
    // the polygon passed on is degenerate.
    uint32_t ClipBottom(const PrimitiveVertex2D* in, PrimitiveVertex2D* out, uint32_t) override {
        out[0] = in[0];
        out[1] = in[1];
        return 2;
    }
};

TEST_F(PrimitiveTest, APolygonOfFewerThanThreeVerticesGivesNoTriangle) {
    // The batch is made directly with a null manager rather than through Create.
    auto* p = new TwoVertexClip(nullptr);
    const Rect r{0, 0, 100, 100};
    p->SetScissoring(&r);
    const std::vector<PrimitiveVertex2D> t = Tri(10, 10, 20, 10, 10, 20);
    PrimitiveVertex2D out[CPrimitive2D::kClipOutputVertices];
    // Two vertices form no triangle, so Clip returns 0 rather than a fan count.
    EXPECT_EQ(p->Clip(out, t.data()), 0u);
    p->Release();
}

TEST_F(PrimitiveTest, AFullBatchRefusesTheRestButCountsWhatWasOffered) {
    CPrimitive2D* p = Make(9);
    const std::vector<PrimitiveVertex2D> t = Tri(10, 10, 20, 10, 10, 20);
    std::vector<PrimitiveVertex2D> two = t;
    two.insert(two.end(), t.begin(), t.end());
    // With capacity 9, the first two triangles take 6 vertices. The next push fits its first
    // triangle (9) but not its second, so it fails. The requested count adds every offered vertex:
    // 6 + 6 = 12, then 15.
    EXPECT_TRUE(p->Push(two.data(), 2));
    EXPECT_FALSE(p->Push(two.data(), 2)) << "the first fits, the second does not";
    EXPECT_EQ(p->GetStoredVertexCount(), 9u);
    EXPECT_EQ(p->GetRequestedVertexCount(), 12u);
    EXPECT_FALSE(p->Push(t.data(), 1));
    EXPECT_EQ(p->GetRequestedVertexCount(), 15u);
    EXPECT_EQ(Queued(p).size(), 9u);
    // A clipped push counts the vertices it produced, not the three it was given.
    const Rect r{0, 0, 100, 100};
    p->Begin();
    p->SetScissoring(&r);
    // The corner at x 150 lies beyond the right edge at 100. The cut leaves a quadrilateral of 6
    // vertices, and those 6 are what the count holds after the Begin.
    const std::vector<PrimitiveVertex2D> crossing = Tri(50, 40, 150, 50, 50, 60);
    EXPECT_TRUE(p->Push(crossing.data(), 1));
    EXPECT_EQ(p->GetRequestedVertexCount(), 6u);
    // End and Rendering of an empty batch reach nothing.
    p->Begin();
    Vela3D::BeginScene();
    p->End();
    p->Rendering();
    Vela3D::EndScene();
    // An empty batch issues no draw call, even inside a scene.
    EXPECT_TRUE(draws.empty());
    p->Release();
}

TEST_F(PrimitiveTest, SortedBatchDrawsTheDeepestBucketFirstAndTheLastPushedFirstWithinOne) {
    CPrimitive2D* p = Make(30, 0, true);
    struct Pushed {
        float x, z;
    };
    // 32767 and 32770 share bucket 4095; 32760 falls in 4094; 65535 is bucket 8191, beyond the last.
    const Pushed pushes[] = {{1, 32767}, {2, 32770}, {3, 32760}, {4, 65535}, {5, 60000}, {6, 0}};
    for (const Pushed& s : pushes) {
        const std::vector<PrimitiveVertex2D> t = Tri(s.x, 0, s.x, 10, s.x + 10, 0, s.z);
        p->Push(t.data(), 1);
    }
    EXPECT_EQ(p->GetStoredVertexCount(), 15u);
    EXPECT_EQ(p->GetRequestedVertexCount(), 18u) << "the dropped triangle was offered";
    const std::vector<PrimitiveVertex2D> q = Queued(p);
    ASSERT_EQ(q.size(), 15u);
    // The triangle at depth 60000 (x 5) is the deepest kept. Next comes bucket 4095, newest first
    // (x 2, then x 1), then depth 32760 (x 3), then depth 0 (x 6). The one at 65535 was dropped.
    const float order[] = {5, 2, 1, 3, 6};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(q[3 * i].x, order[i]) << "triangle " << i;
        EXPECT_EQ(q[3 * i + 2].x, order[i] + 10) << "the vertices of a record stay together";
    }
    // Begin empties every bucket.
    p->Begin();
    // After Begin only the new triangle is queued, so nothing of the earlier buckets remains.
    const std::vector<PrimitiveVertex2D> t = Tri(7, 0, 7, 10, 17, 0, 100);
    p->Push(t.data(), 1);
    ASSERT_EQ(Queued(p).size(), 3u);
    EXPECT_EQ(Queued(p)[0].x, 7.0f);
    p->Release();
}

// Capacity 10 holds three whole triangles, 9 vertices, and a fourth is refused whole.
TEST_F(PrimitiveTest, SortedBatchHoldsAThirdOfItsCapacityInTriangles) {
    CPrimitive2D* p = Make(10, 4, true);
    const std::vector<PrimitiveVertex2D> t = Tri(0, 0, 0, 10, 10, 0, 1000);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->Push(t.data(), 1));
    EXPECT_FALSE(p->Push(t.data(), 1));
    EXPECT_EQ(Queued(p).size(), 9u);
    p->Release();
}

// Capacity 3 holds one triangle. Resize(6) drops what was queued and keeps the one-stage vertex
// size of 20 + 8 = 28.
TEST_F(PrimitiveTest, ResizeEmptiesTheBatchAndChangesItsRoom) {
    CPrimitive2D* p = Make(3);
    const std::vector<PrimitiveVertex2D> t = Tri(0, 0, 0, 10, 10, 0);
    ASSERT_TRUE(p->Push(t.data(), 1));
    EXPECT_FALSE(p->Push(t.data(), 1));
    ASSERT_TRUE(p->Resize(6));
    EXPECT_EQ(p->GetCapacity(), 6u);
    EXPECT_EQ(p->GetStoredVertexCount(), 0u);
    EXPECT_EQ(p->GetVertexSize(), 28u);
    EXPECT_TRUE(p->Push(t.data(), 1));
    EXPECT_TRUE(p->Push(t.data(), 1));
    EXPECT_EQ(Queued(p).size(), 6u);
    p->Release();
}

// 0x10000000 vertices of 20 + 8 × 4 = 52 bytes need about 1.4 × 10^10 bytes, which is beyond 2^32
// ≈ 4.3 × 10^9. A refused creation leaves the manager's list count unchanged.
TEST_F(PrimitiveTest, CreationRefusesWhatCannotBeStoredAndLeavesNothingListed) {
    CPrimitive2DManager* m = VelaPrimitive::GetManager();
    const uint32_t listed = m->GetCount();
    EXPECT_EQ(m->Create(30, 5, false), nullptr) << "four stages at most";
    EXPECT_EQ(m->Create(0x10000000u, 4, false), nullptr) << "more bytes than 32 bits count";
    EXPECT_EQ(VelaPrimitive3D::GetManager()->Create(30, 5), nullptr);
    EXPECT_EQ(m->GetCount(), listed);
    for (uint32_t stages = 0; stages <= 4; ++stages) {
        CPrimitive2D* p = m->Create(3, stages, false);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetVertexSize(), 20 + 8 * stages);
        // The stage count shifted left by eight is or-ed in; two stages give the 0x244 seen above.
        EXPECT_EQ(p->GetFvf(), 0x044u | stages << 8);
        p->Release();
    }
}

// Capacity 6 takes two triangles; the third push is refused but still counted, 9 in all. The
// vertices are queued as given, 24 bytes each with one stage.
TEST_F(PrimitiveTest, WorldSpaceBatchQueuesAsGivenAndDrawsUnderItsTransform) {
    CPrimitive3D* p = VelaPrimitive3D::GetManager()->Create(6, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetVertexSize(), 24u);
    EXPECT_EQ(p->GetFvf(), 0x142u);
    p->Begin();
    PrimitiveVertex3D t[3] = {V3(1, 2, 3, 0xFF00FF00u), V3(4, 5, 6), V3(7, 8, 9)};
    t[2].uv[0][1] = 0.5f;
    EXPECT_TRUE(p->Push(t, 1));
    EXPECT_TRUE(p->Push(t, 1));
    EXPECT_FALSE(p->Push(t, 1));
    EXPECT_EQ(p->GetRequestedVertexCount(), 9u);
    const std::vector<PrimitiveVertex3D> q = Queued(p);
    ASSERT_EQ(q.size(), 6u);
    EXPECT_EQ(q[0].x, 1.0f) << "no pixel shift in world space";
    EXPECT_EQ(q[0].color, 0xFF00FF00u);
    EXPECT_EQ(q[5].uv[0][1], 0.5f);
    // The position is set on the style and applied by TransformUpdate before Rendering. The draw
    // then leaves the translation in row 3, column 0 of the device's world transform.
    p->GetStyle()->SetPosition(10, 0, 0);
    p->GetStyle()->TransformUpdate();
    Vela3D::BeginScene();
    p->Rendering();
    Vela3D::EndScene();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].call.type, plat::gpu::kPtTriangleList);
    EXPECT_EQ(draws[0].call.primitiveCount, 2u);
    EXPECT_EQ(draws[0].call.stride, 24u);
    plat::gpu::Matrix world;
    Dev()->GetTransform(plat::gpu::kTsWorld, &world);
    EXPECT_EQ(world.m[3][0], 10.0f);
    p->Release();
}

}  // namespace
}  // namespace batchtest
