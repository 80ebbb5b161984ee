#include "engine/core/VelaMusic.h"

#include "engine/core/Vela.h"

namespace VelaMusic {

namespace {
CCriticalSection g_lock;
void* g_slots = nullptr;
}  // namespace

bool Initialize() {
    CCriticalSectionLock lock(g_lock);
    if (!g_slots) g_slots = Vela::MemoryAlloc(kSlotCount * kSlotBytes);
    if (!g_slots) return false;
    // The DirectMusic loader comes next, and this platform has none: the start fails as a loader that
    // cannot be created fails it, rather than report a music module that could play nothing.
    VelaLog::PrintRed("　エラー : DirectMusicLoaderの生成に失敗");
    VelaLog::NewLine();
    Vela::MemoryFree(g_slots);
    g_slots = nullptr;
    return false;
}

void Uninitialize() {
    CCriticalSectionLock lock(g_lock);
    Vela::MemoryFree(g_slots);
    g_slots = nullptr;
}

bool IsAllocated() {
    CCriticalSectionLock lock(g_lock);
    return g_slots != nullptr;
}

}  // namespace VelaMusic
