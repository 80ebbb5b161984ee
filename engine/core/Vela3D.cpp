#include "engine/core/Vela3D.h"
namespace Vela3D {
bool Initialize() { return true; }
void Uninitialize() {}
bool Start(void*, bool) { return true; }
bool ResetDevice(bool) { return true; }
bool Clear(uint32_t, uint32_t, float, uint32_t) { return true; }
bool Refresh(uint32_t) { return true; }
void SetZoom(bool, float, float, float) {}
void SetPerspective(bool, float, float, float) {}
}  // namespace Vela3D
