/*
 * Provides 4x4 matrix, 3-vector and quaternion helpers in the row-vector convention: a point is
 * multiplied as a row on the left of the matrix, and translation lives in row 3. The
 * pointer-returning functions write their result through out and return it, except that
 * MatrixInverse returns null on failure. Multiply, Transpose, Inverse, Cross, Normalize, Slerp and
 * the two transforms build the result before storing it, so out may be the same object as an
 * input. Identity, Scaling and PerspectiveFovLH write into out directly.
 */
#include "platform/d3dx/D3dxMath.h"

#include <algorithm>
#include <cmath>

namespace plat::d3dx {

Matrix* MatrixIdentity(Matrix* out) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out->m[r][c] = (r == c) ? 1.0f : 0.0f;
    }
    return out;
}

// Row r of a times column c of b; with row vectors, v·(a·b) applies a first and then b.
Matrix* MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b) {
    Matrix t;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            t.m[r][c] = a->m[r][0] * b->m[0][c] + a->m[r][1] * b->m[1][c] + a->m[r][2] * b->m[2][c] +
                        a->m[r][3] * b->m[3][c];
        }
    }
    *out = t;
    return out;
}

Matrix* MatrixTranspose(Matrix* out, const Matrix* m) {
    Matrix t;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) t.m[r][c] = m->m[c][r];
    }
    *out = t;
    return out;
}

Matrix* MatrixScaling(Matrix* out, float sx, float sy, float sz) {
    MatrixIdentity(out);
    out->m[0][0] = sx;
    out->m[1][1] = sy;
    out->m[2][2] = sz;
    return out;
}

Matrix* MatrixInverse(Matrix* out, float* determinant, const Matrix* m) {
    // Cofactors in double: a view-projection matrix mixes entries near 1 with entries near 1000, and
    // the extra precision keeps the inverse close to what exact arithmetic gives.
    double a[16];
    // Flattens in row-major order, so i = 6 reads m[1][2].
    for (int i = 0; i < 16; ++i) a[i] = m->m[i / 4][i % 4];
    double inv[16];
    // Each inv[k] is a cofactor stored in transposed position, so inv holds the adjugate; dividing
    // it by the determinant gives the inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

    // The determinant expands along row 0 using the cofactors already held in inv[0], inv[4],
    // inv[8] and inv[12].
    const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // The determinant is reported even when the inverse is then refused.
    if (determinant) *determinant = static_cast<float>(det);
    // A singular or non-finite determinant returns null and leaves out untouched. For a scaling of
    // 2 on each axis, det is 8 and the inverse scales by 0.5.
    if (det == 0.0 || !std::isfinite(det)) return nullptr;

    Matrix t;
    for (int i = 0; i < 16; ++i) {
        const float v = static_cast<float>(inv[i] / det);
        // Each entry is checked after narrowing to float, since a finite double quotient can still
        // exceed float range; out is written only when all 16 pass.
        if (!std::isfinite(v)) return nullptr;
        t.m[i / 4][i % 4] = v;
    }
    *out = t;
    return out;
}

// Left-handed projection: after the divide by w, which m[2][3] sets to the view z, view depth zn
// maps to 0 and zf to 1. With fovY = π/2, yScale is 1/tan(π/4) = 1, and aspect 2 gives xScale 0.5.
// With zn 1 and zf 101, m[2][2] is 1.01 and m[3][2] is -1.01, so z = 1 gives 0 and z = 101 gives
// 101/101 = 1.
Matrix* MatrixPerspectiveFovLH(Matrix* out, float fovY, float aspect, float zn, float zf) {
    const float yScale = 1.0f / std::tan(fovY / 2.0f);
    const float xScale = yScale / aspect;
    for (auto& row : out->m) {
        for (float& v : row) v = 0.0f;
    }
    out->m[0][0] = xScale;
    out->m[1][1] = yScale;
    out->m[2][2] = zf / (zf - zn);
    out->m[2][3] = 1.0f;
    out->m[3][2] = -zn * zf / (zf - zn);
    return out;
}

float Vec3Length(const Vector3* v) { return std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z); }

float Vec3Dot(const Vector3* a, const Vector3* b) { return a->x * b->x + a->y * b->y + a->z * b->z; }

Vector3* Vec3Cross(Vector3* out, const Vector3* a, const Vector3* b) {
    const Vector3 t{a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x};
    *out = t;
    return out;
}

Vector3* Vec3Normalize(Vector3* out, const Vector3* v) {
    const float len = Vec3Length(v);
    // A zero vector stays zero instead of dividing by zero.
    if (len == 0.0f) {
        *out = Vector3{0.0f, 0.0f, 0.0f};
    } else {
        *out = Vector3{v->x / len, v->y / len, v->z / len};
    }
    return out;
}

Vector3* Vec3TransformCoord(Vector3* out, const Vector3* v, const Matrix* m) {
    // Treats v as the point (x, y, z, 1) and divides by the resulting w. For an affine matrix,
    // column 3 is (0, 0, 0, 1), so w is 1 and the divide changes nothing.
    const float x = v->x * m->m[0][0] + v->y * m->m[1][0] + v->z * m->m[2][0] + m->m[3][0];
    const float y = v->x * m->m[0][1] + v->y * m->m[1][1] + v->z * m->m[2][1] + m->m[3][1];
    const float z = v->x * m->m[0][2] + v->y * m->m[1][2] + v->z * m->m[2][2] + m->m[3][2];
    const float w = v->x * m->m[0][3] + v->y * m->m[1][3] + v->z * m->m[2][3] + m->m[3][3];
    *out = Vector3{x / w, y / w, z / w};
    return out;
}

Vector3* Vec3TransformNormal(Vector3* out, const Vector3* v, const Matrix* m) {
    // Row 3 is left out so translation does not move a direction, and the result is not
    // renormalized.
    const float x = v->x * m->m[0][0] + v->y * m->m[1][0] + v->z * m->m[2][0];
    const float y = v->x * m->m[0][1] + v->y * m->m[1][1] + v->z * m->m[2][1];
    const float z = v->x * m->m[0][2] + v->y * m->m[1][2] + v->z * m->m[2][2];
    *out = Vector3{x, y, z};
    return out;
}

Quaternion* QuaternionSlerp(Quaternion* out, const Quaternion* a, const Quaternion* b, float t) {
    float bx = b->x, by = b->y, bz = b->z, bw = b->w;
    float cosom = a->x * bx + a->y * by + a->z * bz + a->w * bw;
    // q and -q are the same rotation, so flipping b when the dot product is negative makes the
    // blend take the shorter arc.
    if (cosom < 0.0f) {
        cosom = -cosom;
        bx = -bx;
        by = -by;
        bz = -bz;
        bw = -bw;
    }
    float s0, s1;
    // When the quaternions are nearly parallel, sin(omega) approaches 0, so plain linear weights
    // replace the quotient.
    if (1.0f - cosom > 1e-6f) {
        // std::min keeps acos inside its domain when rounding pushes the dot product above 1.
        const float omega = std::acos(std::min(cosom, 1.0f));
        const float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    } else {
        s0 = 1.0f - t;
        s1 = t;
    }
    *out = Quaternion{s0 * a->x + s1 * bx, s0 * a->y + s1 * by, s0 * a->z + s1 * bz, s0 * a->w + s1 * bw};
    return out;
}

Matrix* MatrixRotationQuaternion(Matrix* out, const Quaternion* q) {
    float x = q->x, y = q->y, z = q->z, w = q->w;
    // Normalizing first keeps a non-unit quaternion from scaling the matrix. A zero quaternion
    // skips this step, and every term then vanishes into the identity.
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n > 0.0f) {
        x /= n;
        y /= n;
        z /= n;
        w /= n;
    }
    // The identity supplies row 3 and column 3, leaving only the 3x3 rotation block to fill.
    MatrixIdentity(out);
    // For a rotation about z by angle a, m[0][0] is cos a and m[0][1] is sin a, which turns the x
    // axis toward y in row-vector form.
    out->m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    out->m[0][1] = 2.0f * (x * y + z * w);
    out->m[0][2] = 2.0f * (x * z - y * w);
    out->m[1][0] = 2.0f * (x * y - z * w);
    out->m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    out->m[1][2] = 2.0f * (y * z + x * w);
    out->m[2][0] = 2.0f * (x * z + y * w);
    out->m[2][1] = 2.0f * (y * z - x * w);
    out->m[2][2] = 1.0f - 2.0f * (x * x + y * y);
    return out;
}

Quaternion* QuaternionRotationMatrix(Quaternion* out, const Matrix* m) {
    const auto& a = m->m;
    const float trace = a[0][0] + a[1][1] + a[2][2];
    Quaternion q;
    // The branch follows the largest of the trace and the diagonal entries so that the divisor s
    // stays well away from zero; for the identity, trace 3 gives s = 4 and q = (0, 0, 0, 1).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;  // 4w
        q.w = 0.25f * s;
        q.x = (a[1][2] - a[2][1]) / s;
        q.y = (a[2][0] - a[0][2]) / s;
        q.z = (a[0][1] - a[1][0]) / s;
    } else if (a[0][0] > a[1][1] && a[0][0] > a[2][2]) {
        const float s = std::sqrt(1.0f + a[0][0] - a[1][1] - a[2][2]) * 2.0f;  // 4x
        q.x = 0.25f * s;
        q.w = (a[1][2] - a[2][1]) / s;
        q.y = (a[0][1] + a[1][0]) / s;
        q.z = (a[2][0] + a[0][2]) / s;
    } else if (a[1][1] > a[2][2]) {
        const float s = std::sqrt(1.0f + a[1][1] - a[0][0] - a[2][2]) * 2.0f;  // 4y
        q.y = 0.25f * s;
        q.w = (a[2][0] - a[0][2]) / s;
        q.x = (a[0][1] + a[1][0]) / s;
        q.z = (a[1][2] + a[2][1]) / s;
    } else {
        const float s = std::sqrt(1.0f + a[2][2] - a[0][0] - a[1][1]) * 2.0f;  // 4z
        q.z = 0.25f * s;
        q.w = (a[0][1] - a[1][0]) / s;
        q.x = (a[2][0] + a[0][2]) / s;
        q.y = (a[1][2] + a[2][1]) / s;
    }
    // Of the two quaternions q and -q for the same rotation, the one with non-negative w is
    // returned.
    if (q.w < 0.0f) q = Quaternion{-q.x, -q.y, -q.z, -q.w};
    *out = q;
    return out;
}

}  // namespace plat::d3dx
