#include "engine/core/VelaAnimation.h"

#include "engine/core/Vela.h"

namespace VelaAnimation {

namespace {
void* g_table = nullptr;
}

bool Initialize() {
    if (!g_table) g_table = Vela::MemoryAlloc(kSlotCount * kSlotBytes);
    return g_table != nullptr;
}

void Uninitialize() {
    Vela::MemoryFree(g_table);
    g_table = nullptr;
}

bool IsAllocated() { return g_table != nullptr; }

}  // namespace VelaAnimation
