/*
 * Checks VelaCollision's ray-triangle test, box construction, box-box overlap and segment-face
 * crossing with table-driven cases. CreateBox turns min and max corners and a matrix into eight
 * transformed corners and six inward unit planes. BoxOverlap and SegmentFace then work on those
 * corners and planes, so the corner numbering and plane order pinned down here are what the later
 * tests index into.
 */
#include <gtest/gtest.h>

#include "engine/core/VelaCollision.h"
#include "tests/engine/core/MathTestUtil.h"

namespace {

using VelaCollision::BoxVolume;
using VelaCollision::Ray;
using VelaCollision::Triangle;

// Right triangle in the z = 0 plane with legs of 4 along x and y, so a hit at (x, y) has u = x/4
// and v = y/4.
const Triangle kTri{{CVector3(0, 0, 0), CVector3(4, 0, 0), CVector3(0, 4, 0)}};

struct RayCase {
    const char* name;
    // A ray is given by two points; t counts multiples of their difference, not unit lengths.
    Ray ray;
    bool hit;
    float t, u, v;
};

TEST(VelaCollision, RayTriangleHitsAndMisses) {
    // From the front, (1,1,-2) to (1,1,-1) steps 1 in z and reaches z = 0 at t = 2 with u = v =
    // 0.25. Hits count from either side, before the start (t = -1) and on a corner. u + v above 1
    // misses, as do rays parallel to or lying in the plane.
    const RayCase cases[] = {
        {"from the front", {CVector3(1, 1, -2), CVector3(1, 1, -1)}, true, 2.0f, 0.25f, 0.25f},
        {"from behind", {CVector3(1, 2, 3), CVector3(1, 2, 0)}, true, 1.0f, 0.25f, 0.5f},
        {"start past the plane", {CVector3(1, 1, 1), CVector3(1, 1, 2)}, true, -1.0f, 0.25f, 0.25f},
        {"on a corner", {CVector3(4, 0, -1), CVector3(4, 0, 1)}, true, 0.5f, 1.0f, 0.0f},
        {"outside u", {CVector3(-1, 1, -1), CVector3(-1, 1, 1)}, false, 0, 0, 0},
        {"outside v", {CVector3(1, -1, -1), CVector3(1, -1, 1)}, false, 0, 0, 0},
        {"beyond the hypotenuse", {CVector3(3, 3, -1), CVector3(3, 3, 1)}, false, 0, 0, 0},
        {"parallel", {CVector3(1, 1, -1), CVector3(2, 1, -1)}, false, 0, 0, 0},
        {"in the plane", {CVector3(-1, 1, 0), CVector3(5, 1, 0)}, false, 0, 0, 0},
    };
    for (const RayCase& c : cases) {
        // Outputs start at -99 so that a hit which left them unwritten would fail.
        float t = -99, u = -99, v = -99;
        EXPECT_EQ(VelaCollision::RayTriangle(c.ray, kTri, &t, &u, &v), c.hit) << c.name;
        if (c.hit) {
            EXPECT_FLOAT_EQ(t, c.t) << c.name;
            EXPECT_FLOAT_EQ(u, c.u) << c.name;
            EXPECT_FLOAT_EQ(v, c.v) << c.name;
        }
    }
}

TEST(VelaCollision, CreateBoxNumbersCornersAndFacesPointInward) {
    CMatrix m;
    m.Rotation(0, 0, 8000);
    m.m[3][0] = 10, m.m[3][1] = -5, m.m[3][2] = 2;
    BoxVolume box;
    VelaCollision::CreateBox(&box, CVector3(-1, -2, -3), CVector3(1, 2, 3), m);
    // Corner index bits: bit 0 selects max x, bit 1 max y, bit 2 max z, so corner 5 (binary 101)
    // is (1, -2, 3).
    CVector3 c0(-1, -2, -3), c7(1, 2, 3), c5(1, -2, 3);
    c0.TransformCoord(m);
    c7.TransformCoord(m);
    c5.TransformCoord(m);
    ExpectVectorNear(box.corners[0], c0.x, c0.y, c0.z, 1e-5f);
    ExpectVectorNear(box.corners[7], c7.x, c7.y, c7.z, 1e-5f);
    ExpectVectorNear(box.corners[5], c5.x, c5.y, c5.z, 1e-5f);
    // The centre lies inside every plane, by the half extent along that plane's axis.
    const CVector3 centre(10, -5, 2);
    // Planes come in pairs: first z, then x, then y, whose half extents are 3, 1 and 2.
    const float halfExtent[6] = {3, 3, 1, 1, 2, 2};
    for (int k = 0; k < 6; ++k) {
        const auto& p = box.planes[k];
        EXPECT_NEAR(p.a * centre.x + p.b * centre.y + p.c * centre.z + p.d, halfExtent[k], 1e-4f) << k;
        // Unit normals make the signed values above true distances.
        EXPECT_NEAR(p.a * p.a + p.b * p.b + p.c * p.c, 1.0f, 1e-5f);
    }
}

BoxVolume Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    BoxVolume b;
    VelaCollision::CreateBox(&b, CVector3(x0, y0, z0), CVector3(x1, y1, z1), IdentityMatrix());
    return b;
}

struct OverlapCase {
    const char* name;
    BoxVolume a, b;
    bool overlap;
};

TEST(VelaCollision, BoxOverlap) {
    const OverlapCase cases[] = {
        {"corner inside", Box(0, 0, 0, 2, 2, 2), Box(1, 1, 1, 3, 3, 3), true},
        {"apart", Box(0, 0, 0, 1, 1, 1), Box(2, 0, 0, 3, 1, 1), false},
        {"apart on a diagonal", Box(0, 0, 0, 1, 1, 1), Box(1.5f, 1.5f, -5, 3, 3, 5), false},
        {"b inside a", Box(-5, -5, -5, 5, 5, 5), Box(-1, -1, -1, 1, 1, 1), true},
        {"a inside b", Box(-1, -1, -1, 1, 1, 1), Box(-5, -5, -5, 5, 5, 5), true},
        // A rod through a slab: no corner of either lies in the other, only edges cross faces.
        {"rod through slab", Box(-1, -1, -0.1f, 1, 1, 0.1f), Box(-0.1f, -0.1f, -5, 0.1f, 0.1f, 5), true},
        {"cross of two rods", Box(-5, -0.1f, -0.1f, 5, 0.1f, 0.1f), Box(-0.1f, -5, -0.1f, 0.1f, 5, 0.1f),
         true},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(VelaCollision::BoxOverlap(c.a, c.b), c.overlap) << c.name;
        // The result must not depend on argument order.
        EXPECT_EQ(VelaCollision::BoxOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(VelaCollision, SegmentFaceNeedsBothSidesAndTheQuad) {
    const BoxVolume b = Box(0, 0, 0, 2, 2, 2);
    // Corners 0, 1, 3, 2 go round the z = 0 face in order.
    const CVector3* face[4] = {&b.corners[0], &b.corners[1], &b.corners[3], &b.corners[2]};  // z = 0
    EXPECT_TRUE(VelaCollision::SegmentFace({CVector3(1, 1, -1), CVector3(1, 1, 1)}, b.planes[0], face));
    // Crosses the plane, but outside the quad.
    EXPECT_FALSE(VelaCollision::SegmentFace({CVector3(3, 1, -1), CVector3(3, 1, 1)}, b.planes[0], face));
    // Both ends lie on the same side of the plane.
    EXPECT_FALSE(VelaCollision::SegmentFace({CVector3(1, 1, 1), CVector3(1, 1, 3)}, b.planes[0], face));
    // A segment ending exactly on the face's corner still counts as crossing.
    EXPECT_TRUE(VelaCollision::SegmentFace({CVector3(2, 2, -1), CVector3(2, 2, 0)}, b.planes[0], face));
}

}  // namespace
