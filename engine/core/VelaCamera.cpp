#include "engine/core/VelaCamera.h"
namespace VelaCamera {
bool Initialize() { return true; }
void Uninitialize() {}
void Apply(uint32_t) {}
}  // namespace VelaCamera
