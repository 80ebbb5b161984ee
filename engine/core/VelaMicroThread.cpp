#include "engine/core/VelaMicroThread.h"

#include "engine/core/Vela.h"

namespace VelaMicroThread {

namespace {
struct Slot {
    bool used;
    int64_t stamp;
    int next, prev;
};
Slot* g_slots = nullptr;
}  // namespace

bool Initialize() {
    if (!g_slots) g_slots = static_cast<Slot*>(Vela::MemoryAlloc(sizeof(Slot) * kSlotCount));
    return g_slots != nullptr;
}

void Uninitialize() {
    Vela::MemoryFree(g_slots);
    g_slots = nullptr;
}

void StartMain() {
    if (!g_slots) return;
    Slot& s = g_slots[kMainSlot];
    s.used = true;
    s.stamp = Vela::GetPerformanceCounter();
    s.next = s.prev = kMainSlot;
}

void ExitAll() {
    if (!g_slots) return;
    for (int i = 0; i < kSlotCount; ++i) g_slots[i].used = false;
}

bool IsMainRegistered() { return g_slots && g_slots[kMainSlot].used; }

}  // namespace VelaMicroThread
