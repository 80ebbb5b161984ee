// Placeholder until the camera module lands.
#pragma once
namespace VelaCamera {
bool Initialize();
void Uninitialize();
}  // namespace VelaCamera
