// The key curves of one frame in one animation group: position and scale per axis, and a rotation
// curve that maps a time to a fractional index into the group's quaternions for this frame. Named
// after the frame it animates.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"
#include "engine/graphics/CBaseObject.h"
#include "platform/d3dx/D3dxMath.h"

namespace LibModel {

class AnimasionSet : public CBaseObject {
  public:
    AnimasionSet() = default;

    // The curves are owned from here on (VelaAnimation handles; -1 for none).
    void SetPositionCurves(int32_t x, int32_t y, int32_t z);
    void SetScaleCurves(int32_t x, int32_t y, int32_t z);
    // `keys` quaternions, one a key of the rotation curve; the last is repeated so the slerp from the
    // last key has a partner.
    void SetRotation(int32_t curve, const plat::d3dx::Quaternion* keys, uint32_t count);

    // Scaling x rotation with the translation in the last row; each part falls back on the default
    // when its curves are missing.
    void EvaluateMatrix(CMatrix* out, float time, uint32_t interpolation, const CVector3& defaultTranslation,
                        const CVector3& defaultScale, const CMatrix& defaultRotation) const;
    void EvaluateComponents(CVector3* scale, plat::d3dx::Quaternion* rotation, CVector3* translation, float time,
                            uint32_t interpolation, const CVector3& defaultTranslation, const CVector3& defaultScale,
                            const CMatrix& defaultRotation) const;

    bool HasRotation() const { return !quaternions_.empty(); }

  protected:
    ~AnimasionSet() override;

  private:
    bool Scale(CVector3* out, float time, uint32_t interpolation) const;
    bool Rotation(plat::d3dx::Quaternion* out, float time, uint32_t interpolation) const;
    bool Translation(CVector3* out, float time, uint32_t interpolation) const;

    int32_t position_[3] = {-1, -1, -1};
    int32_t scale_[3] = {-1, -1, -1};
    int32_t rotation_ = -1;
    std::vector<plat::d3dx::Quaternion> quaternions_;
};

}  // namespace LibModel
