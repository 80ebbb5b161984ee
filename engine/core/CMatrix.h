// The engine's 4x4 single-precision matrix in row-vector convention: a point is a row vector
// multiplied on the left and the fourth row holds the translation.
#pragma once

#include <cstdint>

#include "platform/gpu/GpuTypes.h"

class CVector3;

class alignas(16) CMatrix {
  public:
    // Left uninitialised, as the engine fills matrices right after making them.
    CMatrix() = default;
    CMatrix(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
            float m21, float m22, float m23, float m30, float m31, float m32, float m33);
    explicit CMatrix(const plat::gpu::Matrix& d);

    void Identity();
    void Set(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
             float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33);
    // this x other.
    CMatrix Multiply(const CMatrix& other) const;
    // this = this x other.
    void MultiplyAssign(const CMatrix& other);
    // A singular matrix has no inverse; the result is then the identity, so a caller never works
    // on undefined values.
    void Inverse();
    void Inverse(const CMatrix& from);
    void Scaling(float sx, float sy, float sz);
    // Rotation by three 16-bit angles through the table sine and cosine of the half angles.
    void Rotation(uint32_t ax, uint32_t ay, uint32_t az);
    // Splits into the scale along the three axes, the rotation with that scale divided out and the
    // translation (the fourth row).
    void Decompose(CVector3* scale, CMatrix* rotation, CVector3* translation) const;

    plat::gpu::Matrix ToDevice() const;

    float m[4][4];
};
