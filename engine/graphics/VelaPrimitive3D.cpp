#include "engine/graphics/VelaPrimitive3D.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CPrimitive3DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaPrimitive3D {
namespace {
ManagerModule<CPrimitive3DManager> module;
}

bool Initialize() {
    // A device reset calls the module's hooks in the device module's fixed order.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kPrimitive3D, OnLostDevice, OnResetDevice);
    return module.Initialize();
}
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

CPrimitive3DManager* GetManager() { return module.Get(); }

}  // namespace VelaPrimitive3D
