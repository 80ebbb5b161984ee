// DirectMusic music, under option bit 4 (which this game never sets: its music comes from the music
// library). The module's start takes its 64 slots and then needs the DirectMusic loader, which does
// not exist on this platform: the start always fails, after giving back what it took, and so stops
// the engine's start-up.
#pragma once

#include <cstdint>

namespace VelaMusic {
constexpr uint32_t kSlotCount = 64;
constexpr uint32_t kSlotBytes = 288;
// False: the slots are allocated, the loader cannot be made ("　エラー : DirectMusicLoaderの生成に失敗"
// in the log), and the slots are freed again. Also false when the slots cannot be allocated.
bool Initialize();
// Frees whatever the module holds; nothing after a failed start.
void Uninitialize();
bool IsAllocated();
}  // namespace VelaMusic
