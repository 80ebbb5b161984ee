// What frames and meshes share: the transform read from the file with its three parts, the current
// local transform that animation overwrites, and the world transform of the last transform pass.
#pragma once

#include <cstdint>

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"
#include "engine/graphics/CBaseObject.h"

namespace LibModel {

class CBaseFrame : public CBaseObject {
  public:
    CBaseFrame();

    virtual const CMatrix* GetMatrix() const { return &worldTransform_; }
    virtual void UpdateTransform(const CMatrix& parent, const CMatrix& root) = 0;
    virtual void UpdateAnimation(float timeA, float timeB, uint32_t interpolation) = 0;
    // Triangles drawn.
    virtual uint32_t Rendering() = 0;
    virtual void Dump() = 0;

    const CMatrix& GetBaseTransform() const { return baseTransform_; }
    const CMatrix& GetLocalTransform() const { return localTransform_; }
    const CMatrix& GetWorldTransform() const { return worldTransform_; }

  protected:
    ~CBaseFrame() override = default;
    // Splits the base transform into translation, scale and rotation again.
    void SplitBaseTransform();

    CMatrix baseTransform_;
    CVector3 baseTranslation_;
    CVector3 baseScale_;
    CMatrix baseRotation_;
    CMatrix localTransform_;
    CMatrix worldTransform_;
};

}  // namespace LibModel
