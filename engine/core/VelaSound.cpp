#include "engine/core/VelaSound.h"
namespace VelaSound {
bool Initialize() { return true; }
void Uninitialize() {}
}  // namespace VelaSound
