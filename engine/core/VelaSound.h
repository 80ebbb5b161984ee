// Placeholder until the sound module lands.
#pragma once
namespace VelaSound {
bool Initialize();
void Uninitialize();
}  // namespace VelaSound
