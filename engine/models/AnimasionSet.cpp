/*
 * Holds the curve handles of one frame and turns them into a transform at a given time. Each
 * setter releases the handles it replaces, and the destructor releases the rest. Scale, Rotation
 * and Translation return false when their part is missing, so EvaluateMatrix and
 * EvaluateComponents keep the caller's default for that part. Rotation reads its curve as a
 * fractional index into the stored quaternions and slerps between neighbours.
 */
#include "engine/models/AnimasionSet.h"

#include <cstddef>

#include "engine/core/VelaAnimation.h"

namespace LibModel {

AnimasionSet::~AnimasionSet() {
    for (int32_t h : position_) VelaAnimation::Release(h);
    for (int32_t h : scale_) VelaAnimation::Release(h);
    VelaAnimation::Release(rotation_);
}

void AnimasionSet::SetPositionCurves(int32_t x, int32_t y, int32_t z) {
    for (int32_t h : position_) VelaAnimation::Release(h);
    position_[0] = x;
    position_[1] = y;
    position_[2] = z;
}

void AnimasionSet::SetScaleCurves(int32_t x, int32_t y, int32_t z) {
    for (int32_t h : scale_) VelaAnimation::Release(h);
    scale_[0] = x;
    scale_[1] = y;
    scale_[2] = z;
}

void AnimasionSet::SetRotation(int32_t curve, const plat::d3dx::Quaternion* keys, uint32_t count) {
    VelaAnimation::Release(rotation_);
    rotation_ = curve;
    quaternions_.clear();
    // No keys leaves the list empty, so Rotation reports nothing and the default rotation is used,
    // although the curve handle is kept.
    if (count == 0 || !keys) return;
    quaternions_.assign(keys, keys + count);
    // Keys A, B, C are stored as A, B, C, C, so the last slerp start, index 2, has C again as its
    // partner.
    quaternions_.push_back(keys[count - 1]);
}

bool AnimasionSet::Scale(CVector3* out, float time, uint32_t interpolation) const {
    if (scale_[0] < 0 || scale_[1] < 0 || scale_[2] < 0) return false;
    out->Set(VelaAnimation::GetValue(scale_[0], time, interpolation, 1.0f),
             VelaAnimation::GetValue(scale_[1], time, interpolation, 1.0f),
             VelaAnimation::GetValue(scale_[2], time, interpolation, 1.0f));
    return true;
}

bool AnimasionSet::Rotation(plat::d3dx::Quaternion* out, float time, uint32_t interpolation) const {
    if (quaternions_.empty()) return false;
    const float f = VelaAnimation::GetValue(rotation_, time, interpolation, 0.0f);
    // The index stays inside the keys whatever the curve yields (a polynomial may overshoot).
    const auto last = static_cast<int32_t>(quaternions_.size()) - 2;
    auto i = static_cast<int32_t>(f);
    float frac = f - static_cast<float>(i);
    // Worked cases with last = 2: f = 1.25 gives i = 1 and frac 0.25. f = -0.3 truncates to i = 0
    // with frac -0.3, which is clamped to 0 below. f = 5.7 gives i = 2 and frac 1, which is the
    // final key.
    if (i < 0) {
        i = 0;
        frac = 0.0f;
    } else if (i > last) {
        i = last;
        frac = 1.0f;
    }
    if (frac < 0.0f) frac = 0.0f;
    if (frac > 1.0f) frac = 1.0f;
    plat::d3dx::QuaternionSlerp(out, &quaternions_[static_cast<size_t>(i)], &quaternions_[static_cast<size_t>(i) + 1],
                                frac);
    return true;
}

bool AnimasionSet::Translation(CVector3* out, float time, uint32_t interpolation) const {
    if (position_[0] < 0 || position_[1] < 0 || position_[2] < 0) return false;
    out->Set(VelaAnimation::GetValue(position_[0], time, interpolation, 0.0f),
             VelaAnimation::GetValue(position_[1], time, interpolation, 0.0f),
             VelaAnimation::GetValue(position_[2], time, interpolation, 0.0f));
    return true;
}

void AnimasionSet::EvaluateMatrix(CMatrix* out, float time, uint32_t interpolation,
                                  const CVector3& defaultTranslation, const CVector3& defaultScale,
                                  const CMatrix& defaultRotation) const {
    // Scale and Translation leave `out` untouched on false, so each part starting from its default
    // is what makes the fallback.
    CVector3 s = defaultScale;
    Scale(&s, time, interpolation);
    // Scaling comes first and rotation is multiplied on the right; the translation is written into
    // the last row rather than multiplied, so it is neither scaled nor rotated.
    out->Scaling(s.x, s.y, s.z);
    plat::d3dx::Quaternion q;
    if (Rotation(&q, time, interpolation)) {
        plat::d3dx::Matrix r;
        plat::d3dx::MatrixRotationQuaternion(&r, &q);
        out->MultiplyAssign(CMatrix(r));
    } else {
        out->MultiplyAssign(defaultRotation);
    }
    CVector3 t = defaultTranslation;
    Translation(&t, time, interpolation);
    out->m[3][0] = t.x;
    out->m[3][1] = t.y;
    out->m[3][2] = t.z;
}

void AnimasionSet::EvaluateComponents(CVector3* scale, plat::d3dx::Quaternion* rotation, CVector3* translation,
                                      float time, uint32_t interpolation, const CVector3& defaultTranslation,
                                      const CVector3& defaultScale, const CMatrix& defaultRotation) const {
    *scale = defaultScale;
    Scale(scale, time, interpolation);
    if (!Rotation(rotation, time, interpolation)) {
        // Without rotation keys the default rotation matrix is turned into a quaternion, so all
        // three outputs are always filled.
        const plat::gpu::Matrix r = defaultRotation.ToDevice();
        plat::d3dx::QuaternionRotationMatrix(rotation, &r);
    }
    *translation = defaultTranslation;
    Translation(translation, time, interpolation);
}

}  // namespace LibModel
