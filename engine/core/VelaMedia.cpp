#include "engine/core/VelaMedia.h"

#include "engine/core/Vela.h"

namespace VelaMedia {

namespace {
CCriticalSection g_lock;
void* g_table = nullptr;
}  // namespace

bool Initialize() {
    CCriticalSectionLock lock(g_lock);
    VelaLog::PrintTitle("VelaMediaクラスの初期化");
    VelaLog::NewLine();
    if (!g_table) g_table = Vela::MemoryAlloc(kEntryCount * kEntryBytes);
    return g_table != nullptr;
}

void Uninitialize() {
    CCriticalSectionLock lock(g_lock);
    if (!g_table) return;
    VelaLog::PrintTitle("VelaMediaクラスの解放");
    VelaLog::NewLine();
    Vela::MemoryFree(g_table);
    g_table = nullptr;
}

bool IsAllocated() {
    CCriticalSectionLock lock(g_lock);
    return g_table != nullptr;
}

void OnNotify() {
    // Without a media player no entry is ever in use, so there are no playback events to read.
}

}  // namespace VelaMedia
