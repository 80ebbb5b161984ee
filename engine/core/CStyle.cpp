/*
 * Holds a transform as three axes, a position and a scale. Reset, LookAt and LocalRotationY change
 * the axes and SetPosition changes the position. Only TransformUpdate turns these into the four
 * matrices, so the matrices lag behind any change until it runs again.
 */
#include "engine/core/CStyle.h"

#include "engine/core/VelaMath.h"

CStyle::CStyle() { Reset(); }

void CStyle::CopyTo(CStyle* other) const { *other = *this; }

void CStyle::Reset() {
    rotation.Identity();
    inverseRotation.Identity();
    world.Identity();
    view.Identity();
    up.Set(0.0f, 1.0f, 0.0f);
    right.Set(1.0f, 0.0f, 0.0f);
    front.Set(0.0f, 0.0f, 1.0f);
    position.Set(0.0f, 0.0f, 0.0f);
    scale.Set(1.0f, 1.0f, 1.0f);
}

void CStyle::SetPosition(float x, float y, float z) { position.Set(x, y, z); }

// Both new axes are built from the old right and front, so those two are copied first; from the
// defaults right (1,0,0) and front (0,0,1), the result is right (c,0,-s) and front (s,0,c).
void CStyle::LocalRotationY(uint32_t angle) {
    const uint16_t a = static_cast<uint16_t>(angle);
    const float s = VelaMath::Sin(a);
    const float c = VelaMath::Cos(a);
    const CVector3 r = right;
    const CVector3 f = front;
    right.Set(c * r.x - s * f.x, c * r.y - s * f.y, c * r.z - s * f.z);
    front.Set(s * r.x + c * f.x, s * r.y + c * f.y, s * r.z + c * f.z);
}

void CStyle::LookAt(const CVector3& eye, const CVector3& target, const CVector3* upHint) {
    const CVector3 dir = target - eye;
    position = eye;
    // Aiming at the eye itself used to zero every axis (and with them every matrix built later);
    // keeping the old orientation leaves the style usable.
    if (dir.x == 0.0f && dir.y == 0.0f && dir.z == 0.0f) return;
    CVector3 u = upHint ? *upHint : CVector3(0.0f, 1.0f, 0.0f);
    front.Normalize(dir);
    // Straight up or down, front is parallel to a +y hint and their cross product would be zero;
    // the hint, even a given one, is then replaced by (0,0,-front.y), e.g. front (0,1,0) takes u =
    // (0,0,-1).
    if (front.y == 1.0f || front.y == -1.0f) u.Set(0.0f, 0.0f, -front.y);
    right.Cross(u, front);
    right.Normalize();
    // up comes from front and the normalised right, so the three axes end up mutually
    // perpendicular.
    up.Cross(front, right);
    up.Normalize();
}

void CStyle::TransformUpdate() {
    rotation.Set(right.x, right.y, right.z, 0.0f,  //
                 up.x, up.y, up.z, 0.0f,           //
                 front.x, front.y, front.z, 0.0f,  //
                 0.0f, 0.0f, 0.0f, 1.0f);
    inverseRotation.Set(right.x, up.x, front.x, 0.0f,  //
                        right.y, up.y, front.y, 0.0f,  //
                        right.z, up.z, front.z, 0.0f,  //
                        0.0f, 0.0f, 0.0f, 1.0f);
    world.Set(right.x * scale.x, right.y * scale.x, right.z * scale.x, 0.0f,  //
              up.x * scale.y, up.y * scale.y, up.z * scale.y, 0.0f,           //
              front.x * scale.z, front.y * scale.z, front.z * scale.z, 0.0f,  //
              position.x, position.y, position.z, 1.0f);
    // The translation row is minus the position projected on each axis; with the default axes and
    // position (0,0,5) it is (0,0,-5), which moves the eye to the origin.
    view.Set(right.x, up.x, front.x, 0.0f,  //
             right.y, up.y, front.y, 0.0f,  //
             right.z, up.z, front.z, 0.0f,  //
             -position.Dot(right), -position.Dot(up), -position.Dot(front), 1.0f);
}
