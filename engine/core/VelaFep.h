// The text-input buffer: characters typed into the window are collected (Shift-JIS aware);
// nothing in the game reads them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VelaFep {
constexpr size_t kCapacity = 2048;
bool Initialize();
void Uninitialize();
void OnChar(uint8_t c);
const char* GetText();
size_t GetLength();
}  // namespace VelaFep
