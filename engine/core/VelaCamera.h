// The engine's cameras: a table of slots addressed by handles, each with a transform object and a
// projection; the current camera's matrices feed the device and the view frustum.
#pragma once

#include <cstdint>

#include "engine/core/CMatrix.h"
#include "engine/core/CStyle.h"
#include "engine/core/CVector3.h"
#include "engine/core/VelaCollision.h"

using CameraHandle = uint32_t;
constexpr CameraHandle kNoCamera = 0xFFFFFFFFu;

struct CameraSlot {
    uint8_t used;
    uint32_t referenceCount;
    CMatrix projection;
    CMatrix view;
    CMatrix viewProjection;  // view x projection
    CVector3 position;       // the style's position at the last update
    CStyle style;
    float fov;
    float aspect;
    float zNear;
    float zFar;
};

namespace VelaCamera {

constexpr uint32_t kSlotCount = 32;

// Allocates the table (every slot cleared) and sets the current matrices to identity.
bool Initialize();
// Drops one reference of every used slot and frees the table.
void Uninitialize();

// The first free slot, or kNoCamera when every slot is used.
CameraHandle Create();
void Release(CameraHandle handle);
// Left-handed perspective with vertical field of view `fov` (radians).
void CreateProjection(CameraHandle handle, float fov, float zNear, float zFar, float aspect);
// Style back to its defaults, view to identity.
void Reset(CameraHandle handle);
void LookAt(CameraHandle handle, const CVector3& eye, const CVector3& target, const CVector3* up);
// Rebuilds the style's matrices and takes its position and view; view-projection = view x projection.
void Update(CameraHandle handle);
// Makes the camera current: matrices, their inverse, the view frustum and the device transforms.
void Apply(CameraHandle handle);
// A camera's position; kNoCamera gives the current (last applied) position.
void GetPosition(CameraHandle handle, CVector3* out);
// Copies the current matrices out; each pointer may be null.
void GetTransformMatrices(CMatrix* projection, CMatrix* view, CMatrix* viewProjection,
                          CMatrix* inverseViewProjection);
// Whether the box volume meets the current view frustum.
bool IsVisibleBox(const VelaCollision::BoxVolume& box);

}  // namespace VelaCamera
