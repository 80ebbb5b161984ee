/*
 * Allocates the table on Initialize (keeping one already held) and frees it on Uninitialize;
 * IsAllocated reports whether it is held.
 */
#include "engine/core/VelaFiber.h"

#include "engine/core/Vela.h"

namespace VelaFiber {

namespace {
void* g_table = nullptr;
}

bool Initialize() {
    VelaLog::PrintTitle("VelaFiberクラスの初期化");
    VelaLog::NewLine();
    if (!g_table) g_table = Vela::MemoryAlloc(kTableBytes);
    return g_table != nullptr;
}

void Uninitialize() {
    Vela::MemoryFree(g_table);
    g_table = nullptr;
}

bool IsAllocated() { return g_table != nullptr; }

}  // namespace VelaFiber
