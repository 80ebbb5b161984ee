// Comparisons shared by the math tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"

// Checks all sixteen elements and tags each failure with its row and column.
inline void ExpectMatrixNear(const CMatrix& a, const CMatrix& b, float tol) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], tol) << "[" << r << "][" << c << "]";
    }
}

// Compares each axis separately, so a failure names the component that drifted.
inline void ExpectVectorNear(const CVector3& v, float x, float y, float z, float tol) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Builds the identity through Identity(), for use as an expected value.
inline CMatrix IdentityMatrix() {
    CMatrix m;
    m.Identity();
    return m;
}
