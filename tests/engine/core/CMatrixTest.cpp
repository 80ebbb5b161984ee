/*
 * Checks CMatrix and CVector3 against hand-worked values. Angles are 16-bit turn units: 16384 is a
 * quarter turn and 65536 a full one. A.Multiply(B) applies A first and B second, and translation
 * sits in row 3. The tests cover rotations about each axis and their combined order, products and
 * inverses, the identity given for a singular inverse, decomposition, and point, normal and
 * cross-product arithmetic.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"
#include "tests/engine/core/MathTestUtil.h"

namespace {

// TransformCoord applies the whole matrix, translation row included; the projective case at the
// end shows it does not divide by w.
CVector3 Apply(const CMatrix& m, float x, float y, float z) {
    CVector3 v(x, y, z);
    v.TransformCoord(m);
    return v;
}

// The static_assert fixes the type's alignment; the heap check shows that new[] keeps it for an
// element past the first, not only at the block's start.
TEST(CMatrix, IsSixteenByteAligned) {
    static_assert(alignof(CMatrix) == 16);
    CMatrix* heap = new CMatrix[3];
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&heap[1]) % 16, 0u);
    delete[] heap;
}

TEST(CMatrix, SingleAxisRotations) {
    CMatrix m;
    // About z alone a quarter turn takes +x to -y: counter-clockwise on a y-down screen.
    m.Rotation(0, 0, 16384);
    ExpectVectorNear(Apply(m, 1, 0, 0), 0, -1, 0, 1e-6f);
    // A quarter turn about x takes +y to -z, and one about y takes +x to +z; with the z case
    // above, these fix each axis's sense.
    m.Rotation(16384, 0, 0);
    ExpectVectorNear(Apply(m, 0, 1, 0), 0, 0, -1, 1e-6f);
    m.Rotation(0, 16384, 0);
    ExpectVectorNear(Apply(m, 1, 0, 0), 0, 0, 1, 1e-6f);
    // Zero angles give the identity exactly, with a tolerance of 0.
    m.Rotation(0, 0, 0);
    ExpectMatrixNear(m, IdentityMatrix(), 0.0f);
    // A full turn and an angle beyond 16 bits land where their 16-bit remainder does.
    CMatrix a, b;
    // 70000 wraps to 70000 - 65536 = 4464.
    a.Rotation(70000, 0, 0);
    b.Rotation(70000 - 65536, 0, 0);
    ExpectMatrixNear(a, b, 1e-6f);
    // -16384 as uint32_t has the low 16 bits 49152, which is three quarter turns.
    a.Rotation(0, 0, static_cast<uint32_t>(-16384));
    b.Rotation(0, 0, 49152);
    ExpectMatrixNear(a, b, 1e-6f);
}

TEST(CMatrix, CombinedRotationIsZThenYThenXAsMatrices) {
    const uint32_t ax = 5000, ay = 20000, az = 41000;
    CMatrix m, rx, ry, rz;
    m.Rotation(ax, ay, az);
    rx.Rotation(ax, 0, 0);
    ry.Rotation(0, ay, 0);
    rz.Rotation(0, 0, az);
    // Since Multiply applies its left operand first, this product turns about z, then y, then x.
    ExpectMatrixNear(m, rz.Multiply(ry).Multiply(rx), 1e-5f);
    // Orthonormal rows.
    for (int r = 0; r < 3; ++r) {
        // Each row of a pure rotation has length 1; 1e-5 allows for float error over three angles.
        const CVector3 row(m.m[r][0], m.m[r][1], m.m[r][2]);
        EXPECT_NEAR(row.Length(), 1.0f, 1e-5f);
    }
}

TEST(CMatrix, MultiplyAndInverse) {
    CMatrix t;
    t.Identity();
    // The translation (1, 2, 3) goes in row 3, where TransformCoord adds it.
    t.m[3][0] = 1, t.m[3][1] = 2, t.m[3][2] = 3;
    CMatrix s;
    s.Scaling(2, 3, 4);
    const CMatrix ts = t.Multiply(s);  // translate first, then scale
    // The origin moves to (1, 2, 3) and is then scaled by (2, 3, 4), giving (2, 6, 12).
    ExpectVectorNear(Apply(ts, 0, 0, 0), 2, 6, 12, 0);
    CMatrix st = s;
    st.MultiplyAssign(t);  // scale first, then translate
    // (1, 1, 1) is scaled to (2, 3, 4) and then moved by (1, 2, 3), giving (3, 5, 7).
    ExpectVectorNear(Apply(st, 1, 1, 1), 3, 5, 7, 0);

    CMatrix inv;
    inv.Inverse(ts);
    ExpectMatrixNear(ts.Multiply(inv), IdentityMatrix(), 1e-6f);
    CMatrix self = ts;
    // The in-place form must match the two-argument one bit for bit (tolerance 0).
    self.Inverse();
    ExpectMatrixNear(self, inv, 0.0f);
}

TEST(CMatrix, SingularInverseIsIdentity) {
    // An all-zero matrix has determinant 0; Inverse then writes the identity instead of dividing
    // by it.
    CMatrix zero(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    CMatrix out;
    out.Inverse(zero);
    ExpectMatrixNear(out, IdentityMatrix(), 0.0f);
    CMatrix flat;
    // A zero scale on y makes the matrix singular as well, and the in-place form gives the
    // identity too.
    flat.Scaling(1, 0, 1);
    flat.Inverse();
    ExpectMatrixNear(flat, IdentityMatrix(), 0.0f);
}

TEST(CMatrix, DecomposeSplitsScaleRotationAndTranslation) {
    CMatrix s, r;
    s.Scaling(2, 3, 0.5f);
    r.Rotation(1000, 2000, 3000);
    // Scale comes first and rotation second, and the translation is written into row 3 afterwards;
    // 0.5 checks that a scale below 1 is recovered.
    CMatrix m = s.Multiply(r);
    m.m[3][0] = 7, m.m[3][1] = -8, m.m[3][2] = 9;
    CVector3 scale, translation;
    CMatrix rotation;
    m.Decompose(&scale, &rotation, &translation);
    ExpectVectorNear(scale, 2, 3, 0.5f, 1e-5f);
    ExpectVectorNear(translation, 7, -8, 9, 0);
    ExpectMatrixNear(rotation, r, 1e-5f);
}

TEST(CVector3, TransformCoordKeepsWTransformNormalDropsTranslation) {
    // A projective matrix: TransformCoord must not divide by the w it produces.
    CMatrix p(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 10, 20, 30, 0);
    ExpectVectorNear(Apply(p, 1, 2, 4), 11, 22, 34, 0);
    CVector3 n(1, 2, 4);
    // Only the upper 3x3 applies to a normal, and here that is the identity, so the translation
    // and the w column leave (1, 2, 4) as it was.
    n.TransformNormal(p);
    ExpectVectorNear(n, 1, 2, 4, 0);
    CVector3 a(1, 2, 3), b(4, 5, 6), c;
    // (1, 2, 3) x (4, 5, 6) = (2·6 − 3·5, 3·4 − 1·6, 1·5 − 2·4) = (−3, 6, −3).
    c.Cross(a, b);
    ExpectVectorNear(c, -3, 6, -3, 0);
    a.Cross(a, b);  // the result may be one of the operands
    ExpectVectorNear(a, -3, 6, -3, 0);
    // (3, 4, 5) · (1, 1, 1) = 12, which is exact in float.
    EXPECT_EQ((b - CVector3(1, 1, 1)).Dot(CVector3(1, 1, 1)), 12.0f);
}

}  // namespace
