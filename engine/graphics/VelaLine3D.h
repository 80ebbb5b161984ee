// The world-space line batch module: plain functions over its one manager, which the engine starts and
// stops and takes through device resets.
#pragma once

class CLine3DManager;

namespace VelaLine3D {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing what it still lists); nothing when it is absent.
void Uninitialize();
void OnLostDevice();
void OnResetDevice();
// The manager (null while absent).
CLine3DManager* GetManager();

}  // namespace VelaLine3D
