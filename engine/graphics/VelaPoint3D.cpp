#include "engine/graphics/VelaPoint3D.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CPoint3DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaPoint3D {
namespace {
ManagerModule<CPoint3DManager> module;
}

bool Initialize() {
    // A device reset calls the module's hooks in the device module's fixed order.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kPoint3D, OnLostDevice, OnResetDevice);
    return module.Initialize();
}
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

CPoint3DManager* GetManager() { return module.Get(); }

}  // namespace VelaPoint3D
