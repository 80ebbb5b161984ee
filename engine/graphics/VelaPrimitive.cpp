/*
 * Runs the screen-space triangle manager through ManagerModule and forwards device loss, reset,
 * zoom and perspective to it.
 */
#include "engine/graphics/VelaPrimitive.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CPrimitive2DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaPrimitive {
namespace {
ManagerModule<CPrimitive2DManager> module;
}

bool Initialize() {
    // A device reset calls the module's hooks in the device module's fixed order.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kPrimitive, OnLostDevice, OnResetDevice);
    // The hooks stay registered even when allocation fails; ManagerModule's hooks then find no
    // manager and do nothing.
    return module.Initialize();
}
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

void SetZoom(bool on, float centerX, float centerY, float scale) {
    // Without a manager the setting is dropped, not kept for a later Initialize.
    if (CPrimitive2DManager* m = module.Get()) m->SetZoom(on, centerX, centerY, scale);
}

void SetPerspective(bool on, float centerX, float centerY, float strength) {
    if (CPrimitive2DManager* m = module.Get()) m->SetPerspective(on, centerX, centerY, strength);
}

CPrimitive2DManager* GetManager() { return module.Get(); }

}  // namespace VelaPrimitive
