// The matrix and vector helpers of D3DX that the engine's transform code is written against:
// single-precision 4x4 matrices in row-vector convention (a point is a row vector multiplied on the
// left; the fourth row holds the translation) and 3-vectors.
#pragma once

#include "platform/gpu/GpuTypes.h"

namespace plat::d3dx {

using Matrix = plat::gpu::Matrix;

struct Vector3 {
    float x, y, z;
};

Matrix* MatrixIdentity(Matrix* out);
// out = a x b. `out` may alias either operand.
Matrix* MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b);
Matrix* MatrixTranspose(Matrix* out, const Matrix* m);
Matrix* MatrixScaling(Matrix* out, float sx, float sy, float sz);
// Inverse of m. Returns null and leaves `out` untouched when m is singular (its determinant is 0 or
// the inverse is not finite). `determinant` (may be null) receives the determinant either way.
Matrix* MatrixInverse(Matrix* out, float* determinant, const Matrix* m);
// Left-handed perspective projection with vertical field of view `fovY` (radians): depth maps
// [zn, zf] to [0, 1] and w takes the view-space z.
Matrix* MatrixPerspectiveFovLH(Matrix* out, float fovY, float aspect, float zn, float zf);

float Vec3Length(const Vector3* v);
float Vec3Dot(const Vector3* a, const Vector3* b);
Vector3* Vec3Cross(Vector3* out, const Vector3* a, const Vector3* b);
// A zero vector stays zero.
Vector3* Vec3Normalize(Vector3* out, const Vector3* v);
// (x, y, z, 1) x m, divided by the resulting w (a projective transform).
Vector3* Vec3TransformCoord(Vector3* out, const Vector3* v, const Matrix* m);
// (x, y, z) x the 3x3 part of m.
Vector3* Vec3TransformNormal(Vector3* out, const Vector3* v, const Matrix* m);

// Rotations as unit quaternions (x, y, z, w), in the same row-vector convention: the matrix of q
// turns a row vector v into v x M, the same rotation as q* v q.
struct Quaternion {
    float x, y, z, w;
};

// Spherical interpolation from a (t = 0) to b (t = 1) along the shorter arc: when the two lie on
// opposite hemispheres b is negated first. Nearly parallel inputs interpolate linearly.
Quaternion* QuaternionSlerp(Quaternion* out, const Quaternion* a, const Quaternion* b, float t);
// The rotation matrix of q (normalised first); the fourth row and column are those of the identity.
Matrix* MatrixRotationQuaternion(Matrix* out, const Quaternion* q);
// The unit quaternion of the rotation in the upper 3x3 of m (assumed orthonormal), w >= 0 where the
// choice is free.
Quaternion* QuaternionRotationMatrix(Quaternion* out, const Matrix* m);

}  // namespace plat::d3dx
