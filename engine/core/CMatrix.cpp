#include "engine/core/CMatrix.h"

#include <cstring>

#include "engine/core/CVector3.h"
#include "engine/core/VelaMath.h"
#include "platform/d3dx/D3dxMath.h"

static_assert(sizeof(plat::gpu::Matrix) == sizeof(float) * 16);

CMatrix::CMatrix(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
                 float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33) {
    Set(m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33);
}

CMatrix::CMatrix(const plat::gpu::Matrix& d) { std::memcpy(m, d.m, sizeof(m)); }

plat::gpu::Matrix CMatrix::ToDevice() const {
    plat::gpu::Matrix d;
    std::memcpy(d.m, m, sizeof(m));
    return d;
}

void CMatrix::Identity() {
    Set(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

void CMatrix::Set(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
                  float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33) {
    m[0][0] = m00, m[0][1] = m01, m[0][2] = m02, m[0][3] = m03;
    m[1][0] = m10, m[1][1] = m11, m[1][2] = m12, m[1][3] = m13;
    m[2][0] = m20, m[2][1] = m21, m[2][2] = m22, m[2][3] = m23;
    m[3][0] = m30, m[3][1] = m31, m[3][2] = m32, m[3][3] = m33;
}

CMatrix CMatrix::Multiply(const CMatrix& other) const {
    const plat::d3dx::Matrix a = ToDevice();
    const plat::d3dx::Matrix b = other.ToDevice();
    plat::d3dx::Matrix r;
    plat::d3dx::MatrixMultiply(&r, &a, &b);
    return CMatrix(r);
}

void CMatrix::MultiplyAssign(const CMatrix& other) { *this = Multiply(other); }

void CMatrix::Inverse() { Inverse(*this); }

void CMatrix::Inverse(const CMatrix& from) {
    const plat::d3dx::Matrix src = from.ToDevice();
    plat::d3dx::Matrix r;
    if (plat::d3dx::MatrixInverse(&r, nullptr, &src)) {
        *this = CMatrix(r);
    } else {
        // The device library leaves its output untouched here, which for a fresh matrix meant
        // garbage; the identity keeps whatever is built on it finite and predictable.
        Identity();
    }
}

void CMatrix::Scaling(float sx, float sy, float sz) {
    plat::d3dx::Matrix r;
    plat::d3dx::MatrixScaling(&r, sx, sy, sz);
    *this = CMatrix(r);
}

void CMatrix::Rotation(uint32_t ax, uint32_t ay, uint32_t az) {
    // Half angles: the quaternion of a turn by a uses a/2. A 16-bit angle loses its lowest bit here;
    // wrapped angles give the negated quaternion, which is the same rotation.
    const uint16_t hx = static_cast<uint16_t>(ax >> 1);
    const uint16_t hy = static_cast<uint16_t>(ay >> 1);
    const uint16_t hz = static_cast<uint16_t>(az >> 1);
    const float sx = VelaMath::Sin(hx), cx = VelaMath::Cos(hx);
    const float sy = VelaMath::Sin(hy), cy = VelaMath::Cos(hy);
    const float sz = VelaMath::Sin(hz), cz = VelaMath::Cos(hz);
    const float qx = cz * cy * sx - cx * sz * sy;
    const float qy = cz * cx * sy + cy * sz * sx;
    const float qz = cy * cx * sz - cz * sy * sx;
    const float qw = cz * cy * cx + sz * sy * sx;
    // The row-vector matrix of the quaternion (qx, qy, qz, -qw), written out in qw.
    Set(1.0f - 2.0f * (qy * qy + qz * qz), 2.0f * (qx * qy - qz * qw), 2.0f * (qx * qz + qy * qw), 0.0f,
        2.0f * (qx * qy + qz * qw), 1.0f - 2.0f * (qx * qx + qz * qz), 2.0f * (qy * qz - qx * qw), 0.0f,
        2.0f * (qx * qz - qy * qw), 2.0f * (qy * qz + qx * qw), 1.0f - 2.0f * (qx * qx + qy * qy), 0.0f, 0.0f,
        0.0f, 0.0f, 1.0f);
}

void CMatrix::Decompose(CVector3* scale, CMatrix* rotation, CVector3* translation) const {
    float s[3];
    for (int r = 0; r < 3; ++r) s[r] = CVector3(m[r][0], m[r][1], m[r][2]).Length();
    if (scale) scale->Set(s[0], s[1], s[2]);
    if (rotation) {
        rotation->Identity();
        for (int r = 0; r < 3; ++r) {
            const float k = s[r];
            // A collapsed axis has no direction to keep; it stays zero.
            for (int c = 0; c < 3; ++c) rotation->m[r][c] = (k != 0.0f) ? m[r][c] / k : 0.0f;
        }
    }
    if (translation) translation->Set(m[3][0], m[3][1], m[3][2]);
}
