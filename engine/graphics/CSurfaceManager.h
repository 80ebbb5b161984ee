// Makes and lists the engine's surfaces. Surfaces are never shared by name.
#pragma once

#include <cstdint>

#include "engine/graphics/CDeviceObjectManager.h"
#include "engine/graphics/CSurface.h"

class CSurfaceManager : public CDeviceObjectManager {
  public:
    using CDeviceObjectManager::CDeviceObjectManager;

    // Each returns the new surface with one reference for the caller, or null; a surface that failed
    // to be made leaves nothing behind in the list.
    // Named "OFFSCREEN [WxH] FORMAT".
    virtual CSurface* Create(uint32_t width, uint32_t height, uint32_t kind);
    // Null when the file cannot be found; named by the path it was found under.
    virtual CSurface* CreateFromFile(const char* fileName, uint32_t kind);
    // Named "RENDER_TARGET [WxH] FORMAT".
    virtual CSurface* CreateRenderTarget(uint32_t width, uint32_t height, uint32_t kind);
    // Named "DEPTH_STENCIL [WxH] FORMAT".
    virtual CSurface* CreateDepthStencil(uint32_t width, uint32_t height, uint32_t kind);
};
