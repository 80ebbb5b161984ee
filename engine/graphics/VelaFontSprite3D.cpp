/*
 * Gives world-space font sprites the same module shape as the screen-space ones: creation and
 * release run under the module lock, and no device-loss hooks are set.
 */
#include "engine/graphics/VelaFontSprite3D.h"

#include "engine/graphics/CFontSprite3DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaFontSprite3D {
namespace {
ManagerModule<CFontSprite3DManager> module;
}

bool Initialize() { return module.Initialize(); }
void Uninitialize() { module.Uninitialize(); }

CFontSprite3D* CreateFromFile(const char* fileName, const char* sheetSource, uint32_t vertexCount,
                              uint32_t kind) {
    return module.Create(
        [&](CFontSprite3DManager& m) { return m.CreateFromFile(fileName, sheetSource, vertexCount, kind); });
}

void Release(CFontSprite3D* font) {
    if (!font) return;
    CCriticalSectionLock hold(module.Lock());
    // A manager that has ended has already released its font sprites, so the pointer is not
    // touched.
    if (module.Get()) font->Release();
}

CFontSprite3DManager* GetManager() { return module.Get(); }

}  // namespace VelaFontSprite3D
