// The batch modules the game never calls itself (points, lines and triangles, screen-space and
// world-space): plain functions over the one manager of each, which the engine starts and stops and
// takes through device resets. Each module is one instance of these templates, named after it
// (VelaLine is BatchModule2D<CLine2DManager>), so the modules keep one body between them.
#pragma once

template <class Manager>
class BatchModule {
  public:
    BatchModule() = delete;

    // Makes the manager on the engine's device; false when it cannot be allocated.
    static bool Initialize();
    // Destroys the manager (releasing what it still lists); nothing when it is absent.
    static void Uninitialize();
    static void OnLostDevice();
    static void OnResetDevice();
    // The manager (null while absent).
    static Manager* GetManager();
};

// A screen-space module also takes the engine's 2-D zoom and pseudo-perspective.
template <class Manager>
class BatchModule2D : public BatchModule<Manager> {
  public:
    // Passed on to every listed batch; nothing without a manager.
    static void SetZoom(bool on, float centerX, float centerY, float scale);
    static void SetPerspective(bool on, float centerX, float centerY, float strength);
};
