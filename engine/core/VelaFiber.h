// The fiber table, under option bit 32 (which this game never sets): a table allocated at start and
// freed at the end. Nothing else of fibers exists.
#pragma once

#include <cstdint>

namespace VelaFiber {
constexpr uint32_t kTableBytes = 1584;
bool Initialize();
void Uninitialize();
bool IsAllocated();
}  // namespace VelaFiber
