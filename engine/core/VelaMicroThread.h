// The micro-thread table: 33 slots, slot 32 the main thread. The program runs no micro-thread besides
// the main one, which is registered at the end of the engine's start and ended at its end; the main
// slot, alone in the run list, is its own successor, so handing over to it is only a time stamp.
#pragma once

#include <cstdint>

namespace VelaMicroThread {
constexpr int kSlotCount = 33;
constexpr int kMainSlot = 32;
bool Initialize();
void Uninitialize();
// Registers the main thread in its slot and links the run list.
void StartMain();
// Links the used slots into a circular run list: each one's next and previous used slot.
void UpdateList();
// Ends the slot's turn (-1 = the main slot): stamps the performance counter into it and, when it is
// not its own successor, hands over to the successor. Unused slots and bad numbers are ignored.
void Terminate(int slot);
// Ends every micro-thread and the main slot.
void ExitAll();
bool IsMainRegistered();
// The slot's run-list neighbours and its last stamp; false for an unused slot or a bad number.
bool GetLinks(int slot, int* next, int* previous);
int64_t GetStamp(int slot);
}  // namespace VelaMicroThread
