// Placeholder until the input module lands.
#pragma once
#include <cstdint>
namespace VelaInput {
bool Initialize();
void Uninitialize();
void Refresh();
void UpdatePadState();
void SetMouseWheel(int32_t delta);
void SetDoubleClick(int button);
}  // namespace VelaInput
