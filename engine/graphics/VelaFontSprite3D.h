// The world-space font-sprite module: the one manager of world-space font sprites, which the engine
// starts and stops. Font sprites are made through the manager under the module lock (taking the
// sprite and texture module locks inside it, in that order).
#pragma once

#include <cstdint>

class CFontSprite3D;
class CFontSprite3DManager;

namespace VelaFontSprite3D {

// Makes the manager on the engine's device; false when it cannot be allocated.
bool Initialize();
// Destroys the manager (releasing the font sprites it still lists); nothing when it is absent.
void Uninitialize();
// A world-space font sprite from LFD font data, made by the manager under the module lock; null when
// it cannot be made or without a manager.
CFontSprite3D* CreateFromFile(const char* fileName, const char* sheetSource, uint32_t vertexCount,
                              uint32_t kind);
// Drops one reference under the module lock; nothing for null or once the manager has ended.
void Release(CFontSprite3D* font);
// The manager (null while absent).
CFontSprite3DManager* GetManager();

}  // namespace VelaFontSprite3D
