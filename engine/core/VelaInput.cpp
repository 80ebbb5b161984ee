#include "engine/core/VelaInput.h"
namespace VelaInput {
bool Initialize() { return true; }
void Uninitialize() {}
void Refresh() {}
void UpdatePadState() {}
void SetMouseWheel(int32_t) {}
void SetDoubleClick(int) {}
}  // namespace VelaInput
