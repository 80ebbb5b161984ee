/*
 * Checks the d3dx math helpers against results worked out by hand. It covers a left-handed
 * perspective projection and where it sends the near, far and top-of-view points, inversion with
 * its determinant and its refusal of a singular matrix, row-vector multiplication whose output is
 * also an input, and the small vector helpers. Make and ExpectNear build and compare 4 x 4
 * matrices row by row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/d3dx/D3dxMath.h"

namespace {

using plat::d3dx::Matrix;
using plat::d3dx::Vector3;

// Fills m.m row by row from the list, so the list must hold exactly 16 values; the iterator is
// read with no bound check.
Matrix Make(std::initializer_list<float> v) {
    Matrix m;
    auto it = v.begin();
    for (auto& row : m.m) {
        for (float& x : row) x = *it++;
    }
    return m;
}

void ExpectNear(const Matrix& a, const Matrix& b, float tol) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], tol) << "[" << r << "][" << c << "]";
    }
}

TEST(D3dxMath, PerspectiveFovLHMatchesHandComputedValues) {
    Matrix p;
    // Expected terms: ys = cot(fov/2), x scale ys / aspect, depth scale zf / (zf - zn) = 1000/999
    // and depth offset -zn * zf / (zf - zn) = -1000/999, with 1 in [2][3] copying z into w.
    plat::d3dx::MatrixPerspectiveFovLH(&p, 1.0471976f, 1.3333334f, 1.0f, 1000.0f);
    const float ys = 1.7320508f;  // cot(pi/6)
    ExpectNear(
        p,
        Make({ys / 1.3333334f, 0, 0, 0, 0, ys, 0, 0, 0, 0, 1000.0f / 999.0f, 1, 0, 0, -1000.0f / 999.0f, 0}),
        1e-6f);
    // The near plane maps to depth 0, the far plane to 1.
    Vector3 v{0, 0, 1}, r;
    plat::d3dx::Vec3TransformCoord(&r, &v, &p);
    EXPECT_NEAR(r.z, 0.0f, 1e-6f);
    v = {0, 0, 1000};
    plat::d3dx::Vec3TransformCoord(&r, &v, &p);
    EXPECT_NEAR(r.z, 1.0f, 1e-6f);
    // The top edge of the field of view maps to y = 1.
    v = {0, std::tan(1.0471976f / 2) * 10.0f, 10.0f};
    plat::d3dx::Vec3TransformCoord(&r, &v, &p);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
}

TEST(D3dxMath, InverseUndoesTheMatrixAndRefusesSingularOnes) {
    // The last column is (0,0,0,1), so the determinant is that of the upper 3 x 3: 2 * (0*0 -
    // 3*(-1)) = 6.
    const Matrix m = Make({2, 0, 0, 0, 0, 0, 3, 0, 0, -1, 0, 0, 5, 6, 7, 1});
    Matrix inv, prod, id;
    float det = 0;
    ASSERT_NE(plat::d3dx::MatrixInverse(&inv, &det, &m), nullptr);
    EXPECT_FLOAT_EQ(det, 6.0f);
    plat::d3dx::MatrixMultiply(&prod, &m, &inv);
    ExpectNear(prod, *plat::d3dx::MatrixIdentity(&id), 1e-6f);

    // The second row is twice the first, so the determinant is 0.
    const Matrix singular = Make({1, 2, 3, 4, 2, 4, 6, 8, 0, 0, 1, 0, 0, 0, 0, 1});
    Matrix out = Make({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(plat::d3dx::MatrixInverse(&out, &det, &singular), nullptr);
    EXPECT_EQ(det, 0.0f);
    EXPECT_EQ(out.m[0][0], 9.0f);  // untouched
}

TEST(D3dxMath, MultiplyIsRowVectorOrderAndMayAlias) {
    Matrix t, s;
    plat::d3dx::MatrixIdentity(&t);
    t.m[3][0] = 1, t.m[3][1] = 2, t.m[3][2] = 3;
    plat::d3dx::MatrixScaling(&s, 2, 2, 2);
    // With row vectors, t * s applies t's translation (1,2,3) first, then the scale doubles it to
    // (2,4,6); t is both output and first input.
    plat::d3dx::MatrixMultiply(&t, &t, &s);  // translate, then scale
    EXPECT_EQ(t.m[3][0], 2.0f);
    EXPECT_EQ(t.m[3][1], 4.0f);
    EXPECT_EQ(t.m[3][2], 6.0f);
    EXPECT_EQ(t.m[0][0], 2.0f);
}

TEST(D3dxMath, VectorHelpers) {
    const Vector3 a{1, 0, 0}, b{0, 1, 0};
    Vector3 c;
    plat::d3dx::Vec3Cross(&c, &a, &b);
    EXPECT_EQ(c.z, 1.0f);
    const Vector3 v{3, 4, 0};
    EXPECT_EQ(plat::d3dx::Vec3Length(&v), 5.0f);
    plat::d3dx::Vec3Normalize(&c, &v);
    EXPECT_FLOAT_EQ(c.x, 0.6f);
    const Vector3 zero{0, 0, 0};
    plat::d3dx::Vec3Normalize(&c, &zero);
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_FALSE(std::isnan(c.y));
    // Rotates in the x-y plane: (3,4,0) gives x = 3*0 + 4*(-1) = -4 and y = 3*1 + 4*0 = 3, and the
    // row 10,20,30 must be ignored.
    const Matrix m = Make({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1});
    plat::d3dx::Vec3TransformNormal(&c, &v, &m);  // no translation
    EXPECT_EQ(c.x, -4.0f);
    EXPECT_EQ(c.y, 3.0f);
    EXPECT_EQ(c.z, 0.0f);
}

}  // namespace
