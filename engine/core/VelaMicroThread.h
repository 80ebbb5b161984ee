// The micro-thread table. The program runs no micro-thread besides the main one, which is
// registered at start and released at the end.
#pragma once

namespace VelaMicroThread {
constexpr int kSlotCount = 33;
constexpr int kMainSlot = 32;
bool Initialize();
void Uninitialize();
void StartMain();
void ExitAll();
bool IsMainRegistered();
}  // namespace VelaMicroThread
