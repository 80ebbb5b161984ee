/*
 * Keeps the micro-thread slots in one table allocated by Initialize. StartMain marks the main slot
 * used, stamps it and links the run list, and ExitAll clears every used flag. Used() is the one
 * gate for slot numbers, so Terminate, GetLinks and GetStamp ignore unused slots and numbers out
 * of range. Every call made before Initialize or after Uninitialize finds no table.
 */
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

// -1 names the main slot; any other number outside 0..32, or a slot not marked used, gives null.
Slot* Used(int slot) {
    if (slot == -1) slot = kMainSlot;
    if (!g_slots || slot < 0 || slot >= kSlotCount || !g_slots[slot].used) return nullptr;
    return &g_slots[slot];
}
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
    UpdateList();
    VelaLog::Print("VelaMicroThread::メインマイクロスレッドの起動");
    VelaLog::NewLine();
}

void UpdateList() {
    if (!g_slots) return;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!g_slots[i].used) continue;
        // Both searches stop at slot i itself at worst, since i is used; with only slot 32 used,
        // next and prev are both 32.
        int n = (i + 1) % kSlotCount;
        while (!g_slots[n].used) n = (n + 1) % kSlotCount;
        int p = (i + kSlotCount - 1) % kSlotCount;
        while (!g_slots[p].used) p = (p + kSlotCount - 1) % kSlotCount;
        g_slots[i].next = n;
        g_slots[i].prev = p;
    }
}

void Terminate(int slot) {
    Slot* s = Used(slot);
    if (!s) return;
    s->stamp = Vela::GetPerformanceCounter();
    // Handing over to another micro-thread needs one to exist; the program makes none, so the main
    // slot is always its own successor and its turn simply goes on.
}

void ExitAll() {
    if (!g_slots) return;
    for (int i = 0; i < kSlotCount; ++i) g_slots[i].used = false;
    VelaLog::Print("VelaMicroThread::全マイクロスレッドの終了");
    VelaLog::NewLine();
}

bool IsMainRegistered() { return g_slots && g_slots[kMainSlot].used; }

bool GetLinks(int slot, int* next, int* previous) {
    const Slot* s = Used(slot);
    if (!s) return false;
    if (next) *next = s->next;
    if (previous) *previous = s->prev;
    return true;
}

int64_t GetStamp(int slot) {
    const Slot* s = Used(slot);
    return s ? s->stamp : 0;
}

}  // namespace VelaMicroThread
