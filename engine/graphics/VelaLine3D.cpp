#include "engine/graphics/VelaLine3D.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CLine3DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaLine3D {
namespace {
ManagerModule<CLine3DManager> module;
}

bool Initialize() {
    // A device reset calls the module's hooks in the device module's fixed order.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kLine3D, OnLostDevice, OnResetDevice);
    return module.Initialize();
}
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

CLine3DManager* GetManager() { return module.Get(); }

}  // namespace VelaLine3D
