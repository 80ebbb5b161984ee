// The world-space triangle batch module: plain functions over its one manager, which the engine starts and
// stops and takes through device resets.
#pragma once

class CPrimitive3DManager;

namespace VelaPrimitive3D {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing what it still lists); nothing when it is absent.
void Uninitialize();
void OnLostDevice();
void OnResetDevice();
// The manager (null while absent).
CPrimitive3DManager* GetManager();

}  // namespace VelaPrimitive3D
