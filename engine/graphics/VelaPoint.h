// The screen-space point batch module: plain functions over its one manager. The game creates no such
// batch; the engine starts and stops the module, takes it through device resets and gives it the 2-D
// zoom and pseudo-perspective.
#pragma once

class CPoint2DManager;

namespace VelaPoint {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing what it still lists); nothing when it is absent.
void Uninitialize();
void OnLostDevice();
void OnResetDevice();
// Passed on to every listed batch; nothing without a manager.
void SetZoom(bool on, float centerX, float centerY, float scale);
void SetPerspective(bool on, float centerX, float centerY, float strength);
// The manager (null while absent).
CPoint2DManager* GetManager();

}  // namespace VelaPoint
