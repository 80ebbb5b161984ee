// The engine's single-precision 3-vector.
#pragma once

class CMatrix;

class CVector3 {
  public:
    CVector3() : x(0.0f), y(0.0f), z(0.0f) {}
    CVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    float Length() const;
    float Dot(const CVector3& other) const;
    // this = a x b (a and b may be this).
    void Cross(const CVector3& a, const CVector3& b);
    // A zero vector stays zero.
    void Normalize();
    void Normalize(const CVector3& from);
    // Times the 3x3 part of m.
    void TransformNormal(const CMatrix& m);
    void TransformNormal(const CVector3& from, const CMatrix& m);
    // Times m with its translation; w is not divided out.
    void TransformCoord(const CMatrix& m);
    void TransformCoord(const CVector3& from, const CMatrix& m);
    void Scale(float sx, float sy, float sz);
    // this = a - b.
    void Sub(const CVector3& a, const CVector3& b);
    // this += other.
    void Add(const CVector3& other);
    // this = a + b.
    void Add(const CVector3& a, const CVector3& b);
    void Set(float x_, float y_, float z_);
    // this - other.
    CVector3 operator-(const CVector3& other) const;

    float x, y, z;
};
