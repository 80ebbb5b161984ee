#include "engine/core/VelaCollision.h"

#include <cmath>
#include <cstdint>

#include "platform/d3dx/D3dxMath.h"

namespace VelaCollision {

namespace {

// Corner triples of the six planes (their normals point into the box).
constexpr int kPlaneCorners[6][3] = {{0, 1, 2}, {6, 7, 5}, {2, 6, 4}, {7, 3, 5}, {2, 3, 6}, {1, 0, 4}};
// The four corners of each face, in order round the face; same face order as the planes.
constexpr int kFaceCorners[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 2, 6, 4},
                                    {1, 3, 7, 5}, {2, 3, 7, 6}, {0, 1, 5, 4}};
constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                               {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

float Distance(const Plane& p, const CVector3& v) { return p.a * v.x + p.b * v.y + p.c * v.z + p.d; }

// Bit k set when the point lies on the negative (outer) side of plane k.
uint32_t OutCode(const BoxVolume& box, const CVector3& v) {
    uint32_t code = 0;
    for (int k = 0; k < 6; ++k) {
        if (Distance(box.planes[k], v) < 0.0f) code |= 1u << k;
    }
    return code;
}

enum class CornerTest { kInside, kOutside, kUndecided };

// The corners of `b` against the planes of `a`: one inside decides overlap; all outside one plane
// decides the opposite.
CornerTest TestCorners(const BoxVolume& a, const BoxVolume& b) {
    uint32_t shared = 0x3F;
    for (const CVector3& c : b.corners) {
        const uint32_t code = OutCode(a, c);
        if (code == 0) return CornerTest::kInside;
        shared &= code;
    }
    return shared ? CornerTest::kOutside : CornerTest::kUndecided;
}

bool EdgesCrossFaces(const BoxVolume& edgesOf, const BoxVolume& facesOf) {
    for (const auto& e : kEdges) {
        const Segment s{edgesOf.corners[e[0]], edgesOf.corners[e[1]]};
        for (int f = 0; f < 6; ++f) {
            const CVector3* quad[4];
            for (int i = 0; i < 4; ++i) quad[i] = &facesOf.corners[kFaceCorners[f][i]];
            if (SegmentFace(s, facesOf.planes[f], quad)) return true;
        }
    }
    return false;
}

void BuildPlanes(BoxVolume* out) {
    for (int k = 0; k < 6; ++k) {
        PlaneFromPoints(&out->planes[k], out->corners[kPlaneCorners[k][0]], out->corners[kPlaneCorners[k][1]],
                        out->corners[kPlaneCorners[k][2]]);
    }
}

CVector3 Corner(const CVector3& min, const CVector3& max, int i) {
    return CVector3((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
}

}  // namespace

bool RayTriangle(const Ray& ray, const Triangle& tri, float* t, float* u, float* v) {
    CVector3 edge1, edge2, dir, p, s, q;
    edge1.Sub(tri.p[1], tri.p[0]);
    edge2.Sub(tri.p[2], tri.p[0]);
    dir.Sub(ray.point, ray.start);
    p.Cross(dir, edge2);
    float det = edge1.Dot(p);
    if (det > 0.0f) {
        s.Sub(ray.start, tri.p[0]);
    } else {
        s.Sub(tri.p[0], ray.start);
        det = -det;
    }
    if (det < 0.0001f) return false;
    float uu = s.Dot(p);
    if (uu < 0.0f || uu > det) return false;
    q.Cross(s, edge1);
    float vv = dir.Dot(q);
    if (vv < 0.0f || uu + vv > det) return false;
    const float tt = edge2.Dot(q) / det;
    if (t) *t = tt;
    if (u) *u = uu / det;
    if (v) *v = vv / det;
    return true;
}

void CreateBox(BoxVolume* out, const CVector3& min, const CVector3& max, const CMatrix& m) {
    for (int i = 0; i < 8; ++i) out->corners[i].TransformCoord(Corner(min, max, i), m);
    BuildPlanes(out);
}

void CreateFrustum(BoxVolume* out, const CVector3& min, const CVector3& max, const CMatrix& m) {
    const plat::d3dx::Matrix dm = m.ToDevice();
    for (int i = 0; i < 8; ++i) {
        const CVector3 c = Corner(min, max, i);
        const plat::d3dx::Vector3 in{c.x, c.y, c.z};
        plat::d3dx::Vector3 r;
        plat::d3dx::Vec3TransformCoord(&r, &in, &dm);
        out->corners[i].Set(r.x, r.y, r.z);
    }
    BuildPlanes(out);
}

void PlaneFromPoints(Plane* out, const CVector3& p1, const CVector3& p2, const CVector3& p3) {
    CVector3 n;
    n.Cross(p1 - p2, p1 - p3);
    n.Normalize();
    *out = Plane{n.x, n.y, n.z, -n.Dot(p1)};
}

bool BoxOverlap(const BoxVolume& a, const BoxVolume& b) {
    // A volume lying wholly outside one plane of the other cannot meet it, whichever way round;
    // and a corner of either inside the other is a meeting. Testing both ways before the edges also
    // catches a volume that contains the other whole, where no edge crosses a face.
    switch (TestCorners(a, b)) {
        case CornerTest::kInside:
            return true;
        case CornerTest::kOutside:
            return false;
        case CornerTest::kUndecided:
            break;
    }
    switch (TestCorners(b, a)) {
        case CornerTest::kInside:
            return true;
        case CornerTest::kOutside:
            return false;
        case CornerTest::kUndecided:
            break;
    }
    return EdgesCrossFaces(b, a) || EdgesCrossFaces(a, b);
}

bool SegmentFace(const Segment& segment, const Plane& plane, const CVector3* const corners[4]) {
    const float d0 = Distance(plane, segment.p0);
    const float d1 = Distance(plane, segment.p1);
    if (!(d0 * d1 <= 0.0f)) return false;  // also refuses NaN distances
    // A segment lying in the plane has no single crossing point; its start stands for it.
    const float k = (d0 == d1) ? 0.0f : d0 / (d0 - d1);
    const CVector3 x(segment.p0.x + (segment.p1.x - segment.p0.x) * k,
                     segment.p0.y + (segment.p1.y - segment.p0.y) * k,
                     segment.p0.z + (segment.p1.z - segment.p0.z) * k);
    // Project on the coordinate plane that drops the normal's largest component.
    const float ax = std::fabs(plane.a), ay = std::fabs(plane.b), az = std::fabs(plane.c);
    auto project = [&](const CVector3& v, float* pu, float* pv) {
        if (ax >= ay && ax >= az) {
            *pu = v.y, *pv = v.z;
        } else if (ay >= az) {
            *pu = v.x, *pv = v.z;
        } else {
            *pu = v.x, *pv = v.y;
        }
    };
    float qu[4], qv[4], pu, pv;
    for (int i = 0; i < 4; ++i) project(*corners[i], &qu[i], &qv[i]);
    project(x, &pu, &pv);
    // Inside a convex quadrilateral: on the same side of all four edges (or on one).
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) & 3;
        const float cross = (qu[j] - qu[i]) * (pv - qv[i]) - (qv[j] - qv[i]) * (pu - qu[i]);
        if (cross > 0.0f) anyPositive = true;
        if (cross < 0.0f) anyNegative = true;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace VelaCollision
