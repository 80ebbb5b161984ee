#include "engine/graphics/VelaSprite3D.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CSprite3DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaSprite3D {
namespace {
ManagerModule<CSprite3DManager> module;
}

bool Initialize() {
    // A device reset calls the module's hooks in the device module's fixed order.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kSprite3D, OnLostDevice, OnResetDevice);
    return module.Initialize();
}
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

CSprite3D* Create(uint32_t capacity, uint32_t stages) {
    return module.Create([&](CSprite3DManager& m) { return m.Create(capacity, stages); });
}

CSprite3DManager* GetManager() { return module.Get(); }

}  // namespace VelaSprite3D
