// The world-space point batch module: plain functions over its one manager, which the engine starts and
// stops and takes through device resets.
#pragma once

class CPoint3DManager;

namespace VelaPoint3D {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing what it still lists); nothing when it is absent.
void Uninitialize();
void OnLostDevice();
void OnResetDevice();
// The manager (null while absent).
CPoint3DManager* GetManager();

}  // namespace VelaPoint3D
