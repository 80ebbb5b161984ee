// The surface module: plain functions over the one surface manager.
#pragma once

#include <cstdint>

class CSurface;
class CSurfaceManager;

namespace VelaSurface {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager; nothing when it is absent.
void Uninitialize();
// Device loss and reset of every surface (under the module lock).
void OnLostDevice();
void OnResetDevice();
// A depth-stencil surface, or null (also without a manager).
CSurface* CreateDepthStencil(uint32_t width, uint32_t height, uint32_t kind);
// Drops one reference; null is ignored.
void Release(CSurface* surface);
// The manager (null while absent).
CSurfaceManager* GetManager();

}  // namespace VelaSurface
