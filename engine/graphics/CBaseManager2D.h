// The base of the managers of screen-space batches: the scissor rectangle, the zoom and the
// pseudo-perspective reach every listed batch, in list order.
#pragma once

#include "engine/graphics/CDeviceObjectManager.h"
#include "platform/gpu/GpuTypes.h"

class CBaseManager2D : public CDeviceObjectManager {
  public:
    using CDeviceObjectManager::CDeviceObjectManager;

    // Null switches clipping off.
    virtual void SetScissoring(const plat::gpu::Rect* rect);
    virtual void SetZoom(bool on, float centerX, float centerY, float scale);
    virtual void SetPerspective(bool on, float centerX, float centerY, float strength);
};
