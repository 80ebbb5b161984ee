/*
 * Wraps the screen-space font-sprite manager: creation runs inside the module lock through
 * ManagerModule::Create, release checks under the same lock that the manager still exists, and the
 * drawing functions forward straight to the font sprite without a lock.
 */
#include "engine/graphics/VelaFontSprite.h"

#include "engine/graphics/CFontSprite2DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaFontSprite {
namespace {
ManagerModule<CFontSprite2DManager> module;
}

bool Initialize() { return module.Initialize(); }
void Uninitialize() { module.Uninitialize(); }

// The third argument is dropped; the manager takes the rest in the same order.
CFontSprite2D* CreateFromFile(const char* fileName, const char* sheetExtension, uint32_t,
                              uint32_t vertexCount, bool sort, uint32_t kind) {
    return module.Create([&](CFontSprite2DManager& m) {
        return m.CreateFromFile(fileName, sheetExtension, vertexCount, sort, kind);
    });
}

void Release(CFontSprite2D* font) {
    if (!font) return;
    // Holding the lock keeps Uninitialize from destroying the manager between the check and the
    // release.
    CCriticalSectionLock hold(module.Lock());
    // The manager's end released every font sprite it listed; a pointer kept past it is stale.
    if (module.Get()) font->Release();
}

uint32_t GetGlyph(CFontSprite2D* font, const char* text, uint32_t* leftBearing, uint32_t* cellWidth,
                  uint32_t* rightBearing) {
    // 1 only when the font exists and its GetGlyph reports success.
    return font && font->GetGlyph(text, leftBearing, cellWidth, rightBearing) ? 1 : 0;
}

void Begin(CFontSprite2D* font, int32_t spacing) {
    if (font) font->Begin(spacing);
}

void End(CFontSprite2D* font) {
    if (font) font->End();
}

void Rendering(CFontSprite2D* font) {
    if (font) font->Rendering();
}

void DrawString(CFontSprite2D* font, const char* text, int32_t x, int32_t y, float z, uint32_t color) {
    if (font) font->DrawString(text, x, y, z, color);
}

CFontSprite2DManager* GetManager() { return module.Get(); }

}  // namespace VelaFontSprite
