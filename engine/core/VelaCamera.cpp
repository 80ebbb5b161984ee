#include "engine/core/VelaCamera.h"
namespace VelaCamera {
bool Initialize() { return true; }
void Uninitialize() {}
}  // namespace VelaCamera
