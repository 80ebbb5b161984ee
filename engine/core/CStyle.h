// The engine's transform object: orientation (right, up and front axes), position and scale, and the
// matrices built from them. Cameras, 3-D batches, 3-D sprites and font sprites each own one.
#pragma once

#include <cstdint>

#include "engine/core/CMatrix.h"
#include "engine/core/CVector3.h"

class CStyle {
  public:
    CStyle();
    CStyle(const CStyle& other) = default;
    CStyle& operator=(const CStyle& other) = default;

    void CopyTo(CStyle* other) const;
    // Back to the defaults: axes along x, y and z, position 0, scale 1, matrices identity.
    void Reset();
    void SetPosition(float x, float y, float z);
    // Turns right and front about the up axis by a 16-bit angle.
    void LocalRotationY(uint32_t angle);
    // Aims front from eye at target, with `up` (or +y when null) as the up hint; position = eye.
    // The scale is kept. When eye and target coincide there is no direction: the axes are kept.
    void LookAt(const CVector3& eye, const CVector3& target, const CVector3* up);
    // Rebuilds the four matrices from the axes, position and scale.
    void TransformUpdate();

    CMatrix rotation;         // rows right, up, front
    CMatrix inverseRotation;  // transpose of rotation
    CMatrix world;            // scale x rotation, translated by the position
    CMatrix view;             // inverse of the unscaled world
    CVector3 up;
    CVector3 right;
    CVector3 front;
    CVector3 position;
    CVector3 scale;
};
