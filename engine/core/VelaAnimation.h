// Animation curves for the 3-D model code. Only the table's life is needed by this program: it is
// allocated at start and freed at the end.
#pragma once

#include <cstdint>

namespace VelaAnimation {
constexpr uint32_t kSlotCount = 65536;
constexpr uint32_t kSlotBytes = 32;
bool Initialize();
void Uninitialize();
bool IsAllocated();
}  // namespace VelaAnimation
