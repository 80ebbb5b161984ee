/*
 * Forwards the surface module's calls to one file-local ManagerModule of the surface manager,
 * which Initialize also registers with the device hooks.
 */
#include "engine/graphics/VelaSurface.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CSurfaceManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaSurface {
namespace {
ManagerModule<CSurfaceManager> module;
}

bool Initialize() {
    // A device reset calls the module's hooks in the device module's fixed order.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kSurface, OnLostDevice, OnResetDevice);
    return module.Initialize();
}
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

CSurface* CreateDepthStencil(uint32_t width, uint32_t height, uint32_t kind) {
    // The module runs the lambda on its manager and returns the new surface, or null without a
    // manager.
    return module.Create([&](CSurfaceManager& m) { return m.CreateDepthStencil(width, height, kind); });
}

void Release(CSurface* surface) { module.Release(surface); }

CSurfaceManager* GetManager() { return module.Get(); }

}  // namespace VelaSurface
