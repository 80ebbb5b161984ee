#include "engine/graphics/VelaPoint3D.h"

#include "engine/graphics/CPoint3DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaPoint3D {
namespace {
ManagerModule<CPoint3DManager> module;
}

bool Initialize() { return module.Initialize(); }
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

CPoint3DManager* GetManager() { return module.Get(); }

}  // namespace VelaPoint3D
