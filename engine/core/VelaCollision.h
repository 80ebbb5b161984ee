// Geometric intersection helpers: rays against triangles, box volumes (eight corners and six inward
// face planes) against each other. The camera's visibility test and the 3-D model code use them.
#pragma once

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"

namespace VelaCollision {

// A ray from `start` through `point`; the direction is their difference.
struct Ray {
    CVector3 start;
    CVector3 point;
};

struct Triangle {
    CVector3 p[3];
};

// a*x + b*y + c*z + d = 0 with (a, b, c) of unit length; the positive side is inside.
struct Plane {
    float a, b, c, d;
};

// Corners numbered with x varying fastest, then y, then z (0 = min, 7 = max); planes z-min, z-max,
// x-min, x-max, y-max, y-min, each facing into the volume.
struct BoxVolume {
    CVector3 corners[8];
    Plane planes[6];
};

struct Segment {
    CVector3 p0;
    CVector3 p1;
};

// Two-sided ray-triangle test. On a hit, t is the distance along the ray's direction in units of
// its length (1 at the ray's second point) and u, v the barycentric weights of corners 1 and 2.
bool RayTriangle(const Ray& ray, const Triangle& tri, float* t, float* u, float* v);
// The axis-aligned box min..max with every corner transformed by m (with translation).
void CreateBox(BoxVolume* out, const CVector3& min, const CVector3& max, const CMatrix& m);
// The same with a projective transform (division by w): the camera's frustum is the clip-space box
// (-1, -1, 0)..(1, 1, 1) under the inverse view-projection.
void CreateFrustum(BoxVolume* out, const CVector3& min, const CVector3& max, const CMatrix& m);
// normal = normalize((p1 - p2) x (p1 - p3)), d = -(normal . p1).
void PlaneFromPoints(Plane* out, const CVector3& p1, const CVector3& p2, const CVector3& p3);
// Whether two box volumes intersect.
bool BoxOverlap(const BoxVolume& a, const BoxVolume& b);
// Whether the segment crosses the face (its plane and its four corners in order round the face).
bool SegmentFace(const Segment& segment, const Plane& plane, const CVector3* const corners[4]);

}  // namespace VelaCollision
