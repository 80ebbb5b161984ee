/*
 * Checks CStyle, which keeps an orientation as right, up and front axes with a position and a
 * scale. LookAt sets the axes and the position. TransformUpdate then derives the world matrix, the
 * view matrix (the inverse of the unscaled world) and the rotation and its inverse. The tests
 * cover the usual camera, the degenerate look directions (straight down, straight up, at the eye
 * itself), turns about the local y axis, and copying and resetting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/CStyle.h"
#include "tests/engine/core/MathTestUtil.h"

namespace {

TEST(CStyle, GameCameraLookAtGivesTheAxesAndViewTranslation) {
    CStyle s;
    // Looking from (0, 0, -50) at the origin gives front +z. With up +y, right = up × front = +x:
    // the axes are left-handed.
    s.LookAt(CVector3(0, 0, -50), CVector3(0, 0, 0), nullptr);
    s.TransformUpdate();
    ExpectVectorNear(s.right, 1, 0, 0, 0);
    ExpectVectorNear(s.up, 0, 1, 0, 0);
    ExpectVectorNear(s.front, 0, 0, 1, 0);
    ExpectVectorNear(s.position, 0, 0, -50, 0);
    CMatrix expected = IdentityMatrix();
    // The view moves the eye to the origin: −(position · front) = −(−50) = 50 in row 3, while the
    // axes leave the rest as the identity.
    expected.m[3][2] = 50.0f;
    ExpectMatrixNear(s.view, expected, 0.0f);
}

TEST(CStyle, LookingStraightDownUsesZAsUp) {
    CStyle s;
    // Front (0, -1, 0) is parallel to y, so y cannot serve as up; the test expects +z instead.
    s.LookAt(CVector3(0, 10, 0), CVector3(0, 0, 0), nullptr);
    ExpectVectorNear(s.front, 0, -1, 0, 0);
    ExpectVectorNear(s.up, 0, 0, 1, 0);
    ExpectVectorNear(s.right, 1, 0, 0, 0);
    // Straight up: up = (0, 0, -1), even against an explicit hint.
    const CVector3 hint(1, 0, 0);
    s.LookAt(CVector3(0, 0, 0), CVector3(0, 5, 0), &hint);
    ExpectVectorNear(s.up, 0, 0, -1, 0);
}

TEST(CStyle, LookAtItsOwnEyeKeepsTheOrientation) {
    CStyle s;
    s.LookAt(CVector3(0, 0, 0), CVector3(1, 0, 0), nullptr);
    // The target equals the eye, which gives no direction. The earlier front (1, 0, 0) is kept and
    // only the position moves, and the view must stay free of NaN.
    s.LookAt(CVector3(3, 3, 3), CVector3(3, 3, 3), nullptr);
    ExpectVectorNear(s.front, 1, 0, 0, 1e-6f);
    ExpectVectorNear(s.position, 3, 3, 3, 0);
    s.TransformUpdate();
    for (const auto& row : s.view.m) {
        for (float v : row) EXPECT_FALSE(std::isnan(v));
    }
}

TEST(CStyle, TransformUpdateBuildsWorldAndItsUnscaledInverse) {
    CStyle s;
    s.LookAt(CVector3(1, 2, 3), CVector3(4, -2, 8), nullptr);
    s.scale.Set(2, 3, 4);
    s.TransformUpdate();
    // World: rows are the scaled axes, then the position.
    EXPECT_FLOAT_EQ(s.world.m[1][0], s.up.x * 3);
    EXPECT_FLOAT_EQ(s.world.m[2][2], s.front.z * 4);
    ExpectVectorNear(CVector3(s.world.m[3][0], s.world.m[3][1], s.world.m[3][2]), 1, 2, 3, 0);
    // View undoes the unscaled world.
    CStyle unscaled = s;
    unscaled.scale.Set(1, 1, 1);
    unscaled.TransformUpdate();
    // The view inverts the world without its scale, so the scaled copy's view times the unscaled
    // world is the identity.
    ExpectMatrixNear(unscaled.world.Multiply(s.view), IdentityMatrix(), 1e-6f);
    ExpectMatrixNear(s.rotation.Multiply(s.inverseRotation), IdentityMatrix(), 1e-6f);
}

TEST(CStyle, LocalRotationYTurnsRightAndFrontFromTheOldValues) {
    CStyle s;
    // Each new axis is computed from the axes as they were before the call. The quarter turn takes
    // right to −z and front to +x, while up stays exact.
    s.LocalRotationY(16384);
    ExpectVectorNear(s.right, 0, 0, -1, 1e-6f);
    ExpectVectorNear(s.front, 1, 0, 0, 1e-6f);
    ExpectVectorNear(s.up, 0, 1, 0, 0);
    // 16384 + 49152 = 65536, a full turn in all.
    s.LocalRotationY(32768 + 16384);  // three more quarter turns: back to the start
    ExpectVectorNear(s.right, 1, 0, 0, 1e-6f);
    ExpectVectorNear(s.front, 0, 0, 1, 1e-6f);
}

TEST(CStyle, CopiesAndResetRestoreEveryField) {
    CStyle a;
    a.LookAt(CVector3(5, 6, 7), CVector3(0, 0, 0), nullptr);
    a.scale.Set(2, 2, 2);
    a.TransformUpdate();
    CStyle b;
    // CopyTo and the copy constructor both carry the matrices and the scale.
    a.CopyTo(&b);
    ExpectMatrixNear(b.world, a.world, 0.0f);
    ExpectVectorNear(b.scale, 2, 2, 2, 0);
    const CStyle c(a);
    ExpectMatrixNear(c.view, a.view, 0.0f);
    // Reset brings back the identity matrices, front +z, the origin and a scale of 1.
    b.Reset();
    ExpectMatrixNear(b.world, IdentityMatrix(), 0.0f);
    ExpectMatrixNear(b.view, IdentityMatrix(), 0.0f);
    ExpectVectorNear(b.front, 0, 0, 1, 0);
    ExpectVectorNear(b.position, 0, 0, 0, 0);
    ExpectVectorNear(b.scale, 1, 1, 1, 0);
}

}  // namespace
