/*
 * Most operations copy the components into the platform math library's vector, call its routine
 * and write the result back through Set; TransformCoord alone is computed here. Each result is
 * formed before this is written, so an operand may be this itself.
 */
#include "engine/core/CVector3.h"

#include "engine/core/CMatrix.h"
#include "platform/d3dx/D3dxMath.h"

namespace {

// Copies the three components by value; the library never sees this object.
plat::d3dx::Vector3 ToD3dx(const CVector3& v) { return {v.x, v.y, v.z}; }

}  // namespace

float CVector3::Length() const {
    const plat::d3dx::Vector3 v = ToD3dx(*this);
    return plat::d3dx::Vec3Length(&v);
}

float CVector3::Dot(const CVector3& other) const {
    const plat::d3dx::Vector3 a = ToD3dx(*this);
    const plat::d3dx::Vector3 b = ToD3dx(other);
    return plat::d3dx::Vec3Dot(&a, &b);
}

// The product lands in r before Set runs, which is why a or b may alias this.
void CVector3::Cross(const CVector3& a, const CVector3& b) {
    const plat::d3dx::Vector3 va = ToD3dx(a);
    const plat::d3dx::Vector3 vb = ToD3dx(b);
    plat::d3dx::Vector3 r;
    plat::d3dx::Vec3Cross(&r, &va, &vb);
    Set(r.x, r.y, r.z);
}

void CVector3::Normalize() { Normalize(*this); }

void CVector3::Normalize(const CVector3& from) {
    const plat::d3dx::Vector3 v = ToD3dx(from);
    plat::d3dx::Vector3 r;
    plat::d3dx::Vec3Normalize(&r, &v);
    Set(r.x, r.y, r.z);
}

void CVector3::TransformNormal(const CMatrix& m) { TransformNormal(*this, m); }

void CVector3::TransformNormal(const CVector3& from, const CMatrix& m) {
    const plat::d3dx::Vector3 v = ToD3dx(from);
    const plat::d3dx::Matrix dm = m.ToDevice();
    plat::d3dx::Vector3 r;
    plat::d3dx::Vec3TransformNormal(&r, &v, &dm);
    Set(r.x, r.y, r.z);
}

void CVector3::TransformCoord(const CMatrix& m) { TransformCoord(*this, m); }

// The components are read into locals first, so the in-place overload, which passes *this as from,
// never reads a half-written vector.
void CVector3::TransformCoord(const CVector3& from, const CMatrix& m) {
    // Affine only: every matrix the engine moves points with has (0, 0, 0, 1) as its last column.
    const float fx = from.x, fy = from.y, fz = from.z;
    // A row-vector product plus the fourth row: with m the identity except m[3] = (1,2,3), from
    // (0,0,0) becomes (1,2,3).
    x = fx * m.m[0][0] + fy * m.m[1][0] + fz * m.m[2][0] + m.m[3][0];
    y = fx * m.m[0][1] + fy * m.m[1][1] + fz * m.m[2][1] + m.m[3][1];
    z = fx * m.m[0][2] + fy * m.m[1][2] + fz * m.m[2][2] + m.m[3][2];
}

void CVector3::Scale(float sx, float sy, float sz) {
    x *= sx;
    y *= sy;
    z *= sz;
}

// Set takes its arguments by value, so a or b may be this: v.Sub(v, w) works.
void CVector3::Sub(const CVector3& a, const CVector3& b) { Set(a.x - b.x, a.y - b.y, a.z - b.z); }

void CVector3::Add(const CVector3& other) {
    x += other.x;
    y += other.y;
    z += other.z;
}

void CVector3::Add(const CVector3& a, const CVector3& b) { Set(a.x + b.x, a.y + b.y, a.z + b.z); }

void CVector3::Set(float x_, float y_, float z_) {
    x = x_;
    y = y_;
    z = z_;
}

CVector3 CVector3::operator-(const CVector3& other) const {
    return CVector3(x - other.x, y - other.y, z - other.z);
}
