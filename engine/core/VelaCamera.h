// Placeholder until the camera module lands.
#pragma once
#include <cstdint>
namespace VelaCamera {
bool Initialize();
void Uninitialize();
// Makes the camera current (the device module applies it again after a device reset).
void Apply(uint32_t handle);
}  // namespace VelaCamera
