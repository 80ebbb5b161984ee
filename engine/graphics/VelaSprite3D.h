// The world-space sprite module: plain functions over its one manager, which the engine starts and
// stops and takes through device resets.
#pragma once

#include <cstdint>

class CSprite3D;
class CSprite3DManager;

namespace VelaSprite3D {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing what it still lists); nothing when it is absent.
void Uninitialize();
void OnLostDevice();
void OnResetDevice();
// A sprite of `capacity` vertices and `stages` texture stages, or null (also without a manager).
CSprite3D* Create(uint32_t capacity, uint32_t stages);
// The manager (null while absent).
CSprite3DManager* GetManager();

}  // namespace VelaSprite3D
