/*
 * Forwards the sprite module's calls. Lifetime, create, release and device-loss calls go to one
 * file-local ManagerModule of the sprite manager. Zoom and perspective go to the manager when it
 * exists, and the per-sprite calls go straight to the sprite after a null test.
 */
#include "engine/graphics/VelaSprite.h"

#include "engine/core/Vela3D.h"
#include "engine/graphics/CSprite2DManager.h"
#include "engine/graphics/ManagerModule.h"

namespace VelaSprite {
namespace {
ManagerModule<CSprite2DManager> module;
}

bool Initialize() {
    // A device reset calls the module's hooks in the device module's fixed order.
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kSprite, OnLostDevice, OnResetDevice);
    return module.Initialize();
}
void Uninitialize() { module.Uninitialize(); }
void OnLostDevice() { module.OnLostDevice(); }
void OnResetDevice() { module.OnResetDevice(); }

CSprite2D* Create(uint32_t capacity, uint32_t stages, bool sort) {
    // The module hands its manager to the lambda and returns what the manager makes.
    return module.Create([&](CSprite2DManager& m) { return m.Create(capacity, stages, sort); });
}

void Release(CSprite2D* sprite) { module.Release(sprite); }

void SetZoom(bool on, float centerX, float centerY, float scale) {
    // Without a manager the setting is dropped, not kept for a manager made later.
    if (CSprite2DManager* m = module.Get()) m->SetZoom(on, centerX, centerY, scale);
}

void SetPerspective(bool on, float centerX, float centerY, float strength) {
    if (CSprite2DManager* m = module.Get()) m->SetPerspective(on, centerX, centerY, strength);
}

void SetTexture(CSprite2D* sprite, uint32_t stage, CTexture* texture) {
    if (sprite) sprite->SetTexture(stage, texture);
}

// Only a null test, and no lock, as with the other per-sprite calls below.
void Begin(CSprite2D* sprite) {
    if (sprite) sprite->Begin();
}

void End(CSprite2D* sprite) {
    if (sprite) sprite->End();
}

void Rendering(CSprite2D* sprite) {
    if (sprite) sprite->Rendering();
}

void DrawSquare(CSprite2D* sprite, const SpriteRect* dst, float z, const SpriteRect* src, uint32_t color,
                uint32_t stages) {
    if (sprite) sprite->DrawSquare(dst, z, src, color, stages);
}

void DrawSquareRotate(CSprite2D* sprite, const SpriteRect* dst, float z, const SpriteRect* src,
                      uint32_t color, int32_t angle, uint32_t stages, float pivotX, float pivotY) {
    if (sprite) sprite->DrawSquareRotate(dst, z, src, color, angle, stages, pivotX, pivotY);
}

// Null before Initialize and after Uninitialize.
CSprite2DManager* GetManager() { return module.Get(); }

}  // namespace VelaSprite
