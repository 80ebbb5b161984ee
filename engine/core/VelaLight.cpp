#include "engine/core/VelaLight.h"
namespace VelaLight {
bool Initialize() { return true; }
}  // namespace VelaLight
