// Placeholder until the device module lands: start-up succeeds without drawing.
#pragma once
#include <cstdint>
namespace Vela3D {
bool Initialize();
void Uninitialize();
bool Start(void* window, bool windowed);
bool ResetDevice(bool force);
bool Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil);
bool Refresh(uint32_t flags);
void SetZoom(bool enable, float cx, float cy, float scale);
void SetPerspective(bool enable, float cx, float cy, float distance);
}  // namespace Vela3D
