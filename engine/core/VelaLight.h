// Placeholder until the light module lands.
#pragma once
namespace VelaLight {
bool Initialize();
}  // namespace VelaLight
