#include "engine/core/VelaCDDA.h"

namespace VelaCDDA {

// Nothing can open a device here (see the header), so both have nothing to act on.
void Uninitialize() {}

void OnNotify(uintptr_t, intptr_t) {}

}  // namespace VelaCDDA
